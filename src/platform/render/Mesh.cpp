/*
 * Builds and edits triangle meshes in plain memory. The shape builders emit triangles through
 * addFace, which gives each one its own three vertices and a face normal, and finish with
 * recalculateBounds. Position, normal, colour and uv lists run in parallel, so code that adds a
 * vertex must extend each list in use, or validate reports a mismatch. Corner order decides which
 * side is the front, and the normals come from the same cross product, so swapping two corners
 * flips both.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Appends one triangle with its own vertices and face normal.
void addFace(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Color color) {
    Vector3 n = Vector3::cross(b - a, c - a).normalized();
    // Taken before the vertices are pushed, so the new indices point at this triangle's own
    // corners.
    uint32_t base = static_cast<uint32_t>(m.positions.size());
    for (Vector3 p : {a, b, c}) {
        m.positions.push_back(p);
        m.normals.push_back(n);
        m.colors.push_back(color);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// The corners go round the edge in order and are split along a-c. Both halves keep the winding;
// they share one normal only if the four corners lie in a plane.
void addQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
    addFace(m, a, b, c, color);
    addFace(m, a, c, d, color);
}

}  // namespace

// Reports the first problem found. Empty normals, colours or uvs are accepted, but a list that is
// present must match the positions one to one.
std::string Mesh::validate() const {
    if (positions.empty() || indices.empty()) return "mesh has no triangles";
    if (indices.size() % 3 != 0) return "index count is not a multiple of 3";
    for (uint32_t i : indices)
        if (i >= positions.size()) return "index " + std::to_string(i) + " is out of range";
    if (!normals.empty() && normals.size() != positions.size())
        return "normal count differs from vertex count";
    if (!colors.empty() && colors.size() != positions.size()) return "colour count differs from vertex count";
    if (!uvs.empty() && uvs.size() != positions.size()) return "uv count differs from vertex count";
    return "";
}

void Mesh::recalculateBounds() {
    if (positions.empty()) {
        bounds = {};
        return;
    }
    // Starting from a real vertex rather than a zero box keeps the origin out of the bounds of a
    // mesh that lies away from it.
    bounds.min = bounds.max = positions.front();
    for (Vector3 p : positions) {
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y), std::min(bounds.min.z, p.z)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y), std::max(bounds.max.z, p.z)};
    }
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), Vector3{});
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // Left unnormalised on purpose: the cross product's length is twice the triangle's area,
        // so larger faces weigh more in the sum. Smoothing happens only across vertices shared by
        // index.
        Vector3 n = Vector3::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) {
        n = n.normalized();
        // Vertices used by no triangle, or whose face normals cancel out, still get a usable
        // direction.
        if (n == Vector3{}) n = Vector3::up();
    }
}

void Mesh::append(const Mesh& part, Vector3 offset, Color tint) {
    // Part indices shift by the old vertex count: after a box of 36 vertices, the part's index 0
    // becomes 36.
    uint32_t base = static_cast<uint32_t>(positions.size());
    // An empty mesh counts as having both lists, since there are no earlier vertices to fill in.
    bool hadNormals = !normals.empty() || positions.empty();
    bool hadUvs = !uvs.empty() || positions.empty();
    // The lists missing for the existing vertices are filled before any part vertex is added;
    // otherwise the part's values would land on the wrong vertices.
    if (!hadNormals) recalculateNormals();
    if (!hadUvs && !part.uvs.empty()) uvs.assign(positions.size(), Vector2{});
    if (colors.empty()) colors.assign(positions.size(), Color::white());
    Mesh normalSource;
    const std::vector<Vector3>* partNormals = &part.normals;
    if (part.normals.size() != part.positions.size()) {
        // `part` is const, so its missing normals are computed on a copy. The offset only moves
        // vertices, so the normals carry over unturned.
        normalSource = part;
        normalSource.recalculateNormals();
        partNormals = &normalSource.normals;
    }
    for (size_t i = 0; i < part.positions.size(); ++i) {
        positions.push_back(part.positions[i] + offset);
        normals.push_back((*partNormals)[i]);
        colors.push_back(multiply(i < part.colors.size() ? part.colors[i] : Color::white(), tint));
        if (!uvs.empty() || !part.uvs.empty()) uvs.push_back(i < part.uvs.size() ? part.uvs[i] : Vector2{});
    }
    for (uint32_t i : part.indices) indices.push_back(base + i);
    recalculateBounds();
}

Mesh makeFlatShaded(const Mesh& mesh) {
    Mesh out;
    out.name = mesh.name;
    // Uvs are copied only when complete; a partial list would leave the result with fewer uvs than
    // vertices.
    bool withUvs = mesh.uvs.size() == mesh.positions.size() && !mesh.uvs.empty();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        std::array<uint32_t, 3> tri{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        // Triangles with an index out of range are dropped, so the result can hold fewer triangles
        // than the source.
        if (tri[0] >= mesh.positions.size() || tri[1] >= mesh.positions.size() ||
            tri[2] >= mesh.positions.size())
            continue;
        Vector3 a = mesh.positions[tri[0]], b = mesh.positions[tri[1]], c = mesh.positions[tri[2]];
        Vector3 n = Vector3::cross(b - a, c - a).normalized();
        uint32_t base = static_cast<uint32_t>(out.positions.size());
        for (uint32_t v : tri) {
            out.positions.push_back(mesh.positions[v]);
            out.normals.push_back(n);
            out.colors.push_back(v < mesh.colors.size() ? mesh.colors[v] : Color::white());
            if (withUvs) out.uvs.push_back(mesh.uvs[v]);
        }
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
    }
    out.recalculateBounds();
    return out;
}

Mesh makeBox(Vector3 size, Color color) {
    Mesh m;
    m.name = "Box";
    float x = size.x / 2, z = size.z / 2, y = size.y;
    // Corners 0 to 3 go round the -z side from the bottom left, and 4 to 7 repeat them at +z. Each
    // quad below lists its corners so that its normal points outwards.
    Vector3 p[8] = {{-x, 0, -z}, {x, 0, -z}, {x, y, -z}, {-x, y, -z},
                    {-x, 0, z},  {x, 0, z},  {x, y, z},  {-x, y, z}};
    addQuad(m, p[0], p[3], p[2], p[1], color);  // front (-z)
    addQuad(m, p[5], p[6], p[7], p[4], color);  // back (+z)
    addQuad(m, p[4], p[7], p[3], p[0], color);  // left (-x)
    addQuad(m, p[1], p[2], p[6], p[5], color);  // right (+x)
    addQuad(m, p[3], p[7], p[6], p[2], color);  // top
    addQuad(m, p[4], p[0], p[1], p[5], color);  // bottom
    m.recalculateBounds();
    return m;
}

// A negative `topRadius` means straight walls, and zero a point. Fewer than 3 sides are raised to
// 3. Eight sides make 32 triangles, four per side, or 16 when the top is a point.
Mesh makeCylinder(float radius, float height, int sides, Color color, float topRadius) {
    Mesh m;
    m.name = "Cylinder";
    sides = std::max(3, sides);
    float top = topRadius < 0 ? radius : topRadius;
    for (int i = 0; i < sides; ++i) {
        float a0 = 2 * kPi * i / sides, a1 = 2 * kPi * (i + 1) / sides;
        Vector3 b0{std::cos(a0) * radius, 0, std::sin(a0) * radius};
        Vector3 b1{std::cos(a1) * radius, 0, std::sin(a1) * radius};
        Vector3 t0{std::cos(a0) * top, height, std::sin(a0) * top};
        Vector3 t1{std::cos(a1) * top, height, std::sin(a1) * top};
        if (top > 0) {
            addQuad(m, b0, t0, t1, b1, color);
            addFace(m, Vector3{0, height, 0}, t1, t0, color);
        } else {
            // At a zero top radius t0 and t1 coincide, so the wall's second triangle and the top
            // cap would have no area and are left out.
            addFace(m, b0, t0, b1, color);
        }
        addFace(m, Vector3{}, b0, b1, color);
    }
    m.recalculateBounds();
    return m;
}

Mesh makeCone(float radius, float height, int sides, Color color) {
    Mesh m = makeCylinder(radius, height, sides, color, 0);
    m.name = "Cone";
    return m;
}

// Starts from a 20-sided icosahedron and splits each triangle into four per subdivision, pushing
// new points out to the unit sphere. Subdivisions are clamped to 0..4, as the count grows fast: 4
// gives 20 * 256 = 5120 triangles. The ball is centred on the origin, so half of it lies below y =
// 0.
Mesh makeIcosphere(float radius, int subdivisions, Color color) {
    const float t = (1 + std::sqrt(5.0f)) / 2;
    std::vector<Vector3> v = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                              {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<uint32_t, 3>> f = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                              {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                              {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                              {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    for (Vector3& p : v) p = p.normalized();
    for (int s = 0; s < std::clamp(subdivisions, 0, 4); ++s) {
        std::map<std::pair<uint32_t, uint32_t>, uint32_t> mid;
        auto midpoint = [&](uint32_t a, uint32_t b) {
            // Neighbouring triangles walk a shared edge in opposite directions; ordering the pair
            // lets both find the same midpoint instead of adding it twice.
            auto key = std::minmax(a, b);
            auto it = mid.find(key);
            if (it != mid.end()) return it->second;
            v.push_back(((v[a] + v[b]) * 0.5f).normalized());
            return mid[key] = static_cast<uint32_t>(v.size() - 1);
        };
        std::vector<std::array<uint32_t, 3>> next;
        for (auto& tri : f) {
            uint32_t a = midpoint(tri[0], tri[1]), b = midpoint(tri[1], tri[2]), c = midpoint(tri[2], tri[0]);
            // Three corner triangles and the middle one, all wound like the parent so that they
            // still face outwards.
            next.push_back({tri[0], a, c});
            next.push_back({tri[1], b, a});
            next.push_back({tri[2], c, b});
            next.push_back({a, b, c});
        }
        f = std::move(next);
    }
    Mesh m;
    m.name = "Sphere";
    // Vertices are shared only while subdividing; here each face gets its own, which makes the
    // ball look faceted.
    for (auto& tri : f) addFace(m, v[tri[0]] * radius, v[tri[1]] * radius, v[tri[2]] * radius, color);
    m.recalculateBounds();
    return m;
}

Mesh makePlane(float width, float depth, Color color) {
    Mesh m;
    m.name = "Plane";
    float x = width / 2, z = depth / 2;
    // Wound to face +y; there is no second face below.
    addQuad(m, {-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}, color);
    m.recalculateBounds();
    return m;
}

}  // namespace engine
