#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// An axis-aligned box in a mesh's own space.
struct Bounds {
    Vector3 min{};
    Vector3 max{};
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 extents() const { return (max - min) * 0.5f; }
};

// Triangle geometry: per-vertex positions, normals, colours and optional texture coordinates,
// and indices (three per triangle a, b, c, wound so that cross(b - a, c - a) points out of the
// front face; the space is left-handed: +x right, +y up, +z forward). Meshes are shared, immutable once
// handed to a MeshRenderer: build one, keep it in a std::shared_ptr<const Mesh> (or register it with
// Resources::registerLoader<Mesh>("Models/Palm", ...)), and give the same pointer to every object
// that looks alike; the renderer draws all of them with one instanced call per material.
// For the low-poly look, do not share vertices between faces that should look faceted: give each
// face its own three vertices with the face normal (see makeFlatShaded).
struct Mesh {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;  // one per position, or empty (the renderer then computes flat ones)
    std::vector<Color> colors;     // one per position, or empty (white)
    std::vector<Vector2> uvs;      // one per position, or empty (no texture lookup)
    std::vector<uint32_t> indices;
    Bounds bounds;  // set by recalculateBounds (the builders below call it)

    // "" when the mesh is drawable, else what is wrong (empty, an index out of range, a count that
    // is no multiple of 3, per-vertex lists of the wrong length).
    std::string validate() const;
    int vertexCount() const { return static_cast<int>(positions.size()); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    // Sets `bounds` to the box around every position (a zero box when there are none).
    void recalculateBounds();
    // Replaces `normals` with area-weighted smooth vertex normals.
    void recalculateNormals();
    // Appends another mesh's triangles, moved by `offset` and tinted by `tint` (multiplied into its
    // colours); handy for building one model out of parts.
    void append(const Mesh& part, Vector3 offset = {}, Color tint = Color::white());
};

// A copy of `mesh` with three vertices of its own per triangle and face normals, the look of a
// faceted low-poly model; colours and uvs are carried over per vertex.
Mesh makeFlatShaded(const Mesh& mesh);

// Simple shapes, flat shaded, one colour, centred on the origin in x and z with the base at y = 0
// (the plane lies at y = 0, facing up). Used for stand-ins and by models built from parts.
Mesh makeBox(Vector3 size, Color color);
Mesh makeCylinder(float radius, float height, int sides, Color color, float topRadius = -1);
Mesh makeCone(float radius, float height, int sides, Color color);
Mesh makeIcosphere(float radius, int subdivisions, Color color);
Mesh makePlane(float width, float depth, Color color);

}  // namespace engine
