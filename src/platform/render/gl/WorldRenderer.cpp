/*
 * Draws the 3D part of a frame with OpenGL: mesh batches, ground, sky, sea and the sun's shadow
 * map. draw() fixes the order of passes; meshes, textures and height fields reach the GPU the
 * first time a pass needs them and are cached by pointer or path. The passes share one instance
 * buffer, which is refilled before each instanced draw, and currentVariant_, which tells whether
 * the bound mesh program already has this frame's uniforms. A pass that binds another program
 * after that must set currentVariant_ to -1, or the next mesh draw would run with the wrong
 * program.
 */
#include "platform/render/gl/WorldRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SeaCover.h"
#include "platform/render/Renderer.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/render/gl/GlTexture.h"
#include "platform/ui/Sprite.h"

namespace engine {
namespace {

// The mesh shaders' variants say what their draws need with these, set before the source:
// TEXTURED (the material's picture), FLAT (facet normals from the screen's derivatives, for meshes
// without normals), UNLIT, SHADOWS (the sun's shadow map) and VERTEX_LIT (the light worked out at
// the vertices: the same on flat-shaded facets, and much less work for each pixel).
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 iM0;
layout(location = 5) in vec4 iM1;
layout(location = 6) in vec4 iM2;
layout(location = 7) in vec4 iM3;
layout(location = 8) in vec4 iTint;
uniform mat4 uViewProj;
uniform float uTime;
uniform int uSway;
uniform vec3 uEye;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vLight;
void main() {
    mat4 m = mat4(iM0, iM1, iM2, iM3);
    vec4 w = m * vec4(aPos, 1.0);
    if (uSway == 1) {
        float h = max(aPos.y, 0.0) * 0.025;
        w.x += sin(uTime * 1.3 + w.x * 0.35 + w.z * 0.2) * h;
        w.z += cos(uTime * 1.1 + w.z * 0.3) * h;
    }
    vWorld = w.xyz;
    vNormal = mat3(m) * aNormal;
    vColor = aColor * iTint;
    vUv = aUv;
#ifdef VERTEX_LIT
    vec3 n = normalize(vNormal);
    if (dot(n, uEye - vWorld) < 0.0) n = -n;
    vLight = uAmbient + uSunColor * max(dot(n, -uSunDir), 0.0) + vec3(0.06, 0.05, 0.03) * max(n.y, 0.0);
#else
    vLight = vec3(1.0);
#endif
    gl_Position = uViewProj * w;
}
)";

// The normal is turned towards the eye, so both sides of a double-sided mesh are lit. Shadow only
// weakens the sun's term and the ambient light stays: two of four taps lit give half the sun. A
// point outside the shadow map counts as lit, which leaves the ground beyond its box bright. The
// bias grows from 0.0015 on facets facing the sun to 0.0045 on those edge-on to it. Fog grows with
// the square of the distance: with uFog = (50, 150), a point 100 away has f = 0.5 and takes a
// quarter of the fog colour.
const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vLight;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec4 uMatColor;
uniform sampler2D uTex;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform sampler2D uShadowMap;
uniform mat4 uLightViewProj;
out vec4 outColor;
#ifdef SHADOWS
// How much sun reaches this point: 1 in the open, down to 0 in full shadow (four taps).
float sunlight(vec3 n) {
    vec4 p = uLightViewProj * vec4(vWorld, 1.0);
    vec3 q = p.xyz / p.w * 0.5 + 0.5;
    if (q.x <= 0.0 || q.y <= 0.0 || q.x >= 1.0 || q.y >= 1.0 || q.z >= 1.0) return 1.0;
    float bias = 0.0015 + 0.003 * (1.0 - max(dot(n, -uSunDir), 0.0));
    vec2 texel = 1.0 / vec2(textureSize(uShadowMap, 0));
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 o = vec2(float(i & 1) - 0.5, float(i >> 1) - 0.5) * texel * 1.5;
        lit += q.z - bias <= texture(uShadowMap, q.xy + o).r ? 1.0 : 0.0;
    }
    return lit * 0.25;
}
#else
float sunlight(vec3 n) { return 1.0; }
#endif
void main() {
#ifdef TEXTURED
    vec4 base = vColor * uMatColor * texture(uTex, vUv);
#else
    vec4 base = vColor * uMatColor;
#endif
#if defined(UNLIT)
    vec3 lit = base.rgb;
#elif defined(VERTEX_LIT)
    vec3 lit = base.rgb * vLight;
#else
#ifdef FLAT
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
#else
    vec3 n = normalize(vNormal);
#endif
    if (dot(n, uEye - vWorld) < 0.0) n = -n;
    vec3 light = uAmbient + uSunColor * max(dot(n, -uSunDir), 0.0) * sunlight(n);
    light += vec3(0.06, 0.05, 0.03) * max(n.y, 0.0);
    vec3 lit = base.rgb * light;
#endif
    float f = clamp((distance(vWorld, uEye) - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0);
    outColor = vec4(mix(lit, uFogColor, f * f), base.a);
}
)";

// Writes no colour, since the shadow pass needs nothing but the depth that the rasterizer stores
// by itself.
const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// uSunDir is the way the light travels, so the sun is seen where the view ray runs against it. The
// power 600 makes the small bright disc and the power 12 the wide glow around it. The exponent
// 0.55 brings the zenith colour down early: a ray with d.y = 0.25 is already about 47% zenith.
const char* kSkyFragment = R"(#version 330 core
in vec2 vUv;
uniform vec3 uForward;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec2 uTan;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uSunDir;
out vec4 outColor;
void main() {
    vec2 ndc = vUv * 2.0 - 1.0;
    vec3 d = normalize(uForward + uRight * ndc.x * uTan.x + uUp * ndc.y * uTan.y);
    float h = clamp(d.y, 0.0, 1.0);
    vec3 c = mix(uHorizon, uZenith, pow(h, 0.55));
    if (d.y < 0.0) c = uHorizon * 0.96;
    float s = max(dot(d, -uSunDir), 0.0);
    c += vec3(1.0, 0.9, 0.7) * (pow(s, 600.0) * 0.9 + pow(s, 12.0) * 0.12);
    outColor = vec4(c, 1.0);
}
)";

// The waves are worked out from the world position after uOffset is added. Moving the grid by
// whole cells therefore puts its vertices on places where other vertices stood, and the surface
// does not jump. The two waves lift the water by at most 0.12 + 0.1 = 0.22, which must stay below
// kWaveHeight.
const char* kSeaVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uViewProj;
uniform vec3 uOffset;
uniform float uTime;
out vec3 vWorld;
void main() {
    vec3 w = aPos + uOffset;
    w.y += sin(w.x * 0.21 + uTime * 1.2) * 0.12 + cos(w.z * 0.17 + uTime * 0.9) * 0.1;
    vWorld = w;
    gl_Position = uViewProj * vec4(w, 1.0);
}
)";

const char* kSeaFragment = R"(#version 330 core
in vec3 vWorld;
uniform sampler2D uHeights;
uniform vec3 uFieldOrigin;
uniform vec2 uFieldSize;
uniform float uSeaLevel;
uniform vec3 uShallow;
uniform vec3 uDeep;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;
uniform float uTime;
out vec4 outColor;
void main() {
    vec2 uv = (vWorld.xz - uFieldOrigin.xz) / uFieldSize;
    float ground = (uv.x >= 0.0 && uv.y >= 0.0 && uv.x <= 1.0 && uv.y <= 1.0)
                       ? texture(uHeights, uv).r + uFieldOrigin.y : uSeaLevel - 40.0;
    float depth = uSeaLevel - ground;
    vec3 c = mix(uShallow, uDeep, clamp(depth / 9.0, 0.0, 1.0));
    float foam = 1.0 - smoothstep(0.0, 0.6 + 0.25 * sin(uTime * 1.7 + vWorld.x * 0.4), depth);
    c = mix(c, vec3(0.957, 0.945, 0.91), foam * 0.85);
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (n.y < 0.0) n = -n;
    vec3 v = normalize(uEye - vWorld);
    float glint = pow(max(dot(reflect(uSunDir, n), v), 0.0), 60.0);
    c = c * (0.75 + 0.3 * max(dot(n, -uSunDir), 0.0)) + uSunColor * glint * 0.5;
    float alpha = mix(0.55, 0.92, clamp(depth / 4.0, 0.0, 1.0));
    float f = clamp((distance(vWorld, uEye) - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0);
    outColor = vec4(mix(c, uFogColor, f * f), mix(alpha, 1.0, f));
}
)";

// Cells along one side of a terrain chunk. It is a multiple of 4, the coarsest step of the detail
// levels, so a full chunk divides evenly at each level.
constexpr int kChunkCells = 32;
// The sea: a grid of kSeaCells x kSeaCells squares of the sea's cover, that follows the camera.
constexpr int kSeaCells = 80;
// Must stay the size of SeaCover's squares, because placeSea asks the cover about grid squares by
// their index.
constexpr float kSeaCell = SeaCover::kSquare;
// How far the waves lift the sea above its level, with some to spare.
constexpr float kWaveHeight = 0.3f;

// The clamp is relied on by groundColor, which passes a t below 0 for the lower beach. Alpha is
// set to 1 whatever the inputs hold.
Color mix(Color a, Color b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Colour of one ground sample from its height above the sea and its slope, for fields that bring
// no colours. The result depends on nothing but the field, the indices and the sea level, so a
// rebuilt terrain looks the same.
Color groundColor(const HeightField& f, int c, int r, float seaLevel) {
    static const Color wetSand{0.804f, 0.718f, 0.518f, 1}, drySand{0.91f, 0.835f, 0.639f, 1},
        grass{0.416f, 0.604f, 0.227f, 1}, shade{0.306f, 0.478f, 0.165f, 1}, rock{0.541f, 0.522f, 0.502f, 1},
        darkRock{0.431f, 0.416f, 0.4f, 1};
    float h = f.heightAt(c, r) - seaLevel;
    Vector3 n = f.sampleNormal(f.origin.x + c * f.cellSize, f.origin.z + r * f.cellSize);
    // A fixed pattern per sample, so that neighbouring facets differ a little.
    uint32_t k = static_cast<uint32_t>(c) * 73856093u ^ static_cast<uint32_t>(r) * 19349663u;
    // Between 0 and 0.999. The unsigned products above may wrap around, which is well defined and
    // only stirs the pattern more.
    float jitter = static_cast<float>((k >> 8) % 1000) / 1000.0f;
    // Wet sand below 0.5, then dry sand that turns to grass between 1.6 and 2.2. At h = 1.9 the
    // mix is half and half; at h = 1 the factor is -1, which mix() clamps to pure dry sand.
    Color out = h < 0.5f   ? wetSand
                : h < 2.2f ? mix(drySand, grass, (h - 1.6f) / 0.6f)
                           : mix(grass, shade, jitter * 0.6f);
    // Rock replaces grass on slopes steeper than about 37 degrees (n.y below 0.8) and above 22.
    // The test on 2.2 keeps steep beaches sandy.
    if (h > 2.2f && (n.y < 0.8f || h > 22)) out = mix(rock, darkRock, jitter);
    float k2 = 0.96f + jitter * 0.08f;
    return {out.r * k2, out.g * k2, out.b * k2, 1};
}

}  // namespace

WorldRenderer::WorldRenderer(std::string& error) {
    // The variant most draws use is made now, so that a shader fault shows at once.
    meshProgram(0, error);
    // After the first fault the remaining programs are not built, so the caller gets the message
    // of the one that failed. The buffers and textures below are made in either case.
    if (error.empty()) skyProgram_ = GlProgram(kFarPlaneTriangleVertex, kSkyFragment, error);
    if (error.empty()) seaProgram_ = GlProgram(kSeaVertex, kSeaFragment, error);
    if (error.empty()) {
        // The mesh vertex source has no version line of its own because meshProgram puts its
        // defines between the two. Here no defines follow, so the shadow pass does without the
        // lighting at the vertices.
        const std::string vertex = std::string("#version 330 core\n") + kMeshVertex;
        shadowProgram_ = GlProgram(vertex.c_str(), kShadowFragment, error);
    }
    // Has to exist before the uploadMesh call at the end: each vertex array records this buffer's
    // name for its instance attributes.
    glGenBuffers(1, &instanceBuffer_);
    glGenVertexArrays(1, &emptyVao_);
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Stands in for the ground when a scene has no terrain. With the origin height of -40 that
    // drawSea sets for that case, the ground lies at -80, deep enough for plain open water at a
    // sea level of 0.
    const float flat = -40;
    glGenTextures(1, &flatHeightTexture_);
    glBindTexture(GL_TEXTURE_2D, flatHeightTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, 1, 1, 0, GL_RED, GL_FLOAT, &flat);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // A flat grid of 81 x 81 vertices centred on the origin. The vertices stay as uploaded here;
    // drawSea shifts them with uOffset, and placeSea replaces the indices with those of the
    // squares to be drawn.
    Mesh grid;
    const int n = kSeaCells;
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x)
            grid.positions.push_back({(x - n / 2.0f) * kSeaCell, 0, (z - n / 2.0f) * kSeaCell});
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
            grid.indices.insert(grid.indices.end(), {a, c, d, a, d, b});
        }
    seaGrid_ = uploadMesh(grid);
}

WorldRenderer::~WorldRenderer() {
    for (auto& [k, m] : meshes_) release(m);
    for (auto& [k, t] : terrains_) {
        for (auto& chunk : t.chunks)
            for (auto& lod : chunk.lods) release(lod);
        glDeleteTextures(1, &t.heightTexture);
    }
    // A path without a usable picture maps to whiteTexture_, so that name may be deleted here and
    // again below. OpenGL silently ignores names that no longer exist.
    for (auto& [k, t] : textures_) glDeleteTextures(1, &t);
    release(seaGrid_);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteTextures(1, &flatHeightTexture_);
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &emptyVao_);
}

// Frees what the mesh holds and clears it. Names of 0 are skipped, so an empty or already released
// mesh may be passed.
void WorldRenderer::release(GpuMesh& m) {
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    m = {};
}

// Puts a mesh into buffers of its own and records the whole vertex layout in a vertex array, so
// that a draw only has to bind that. Normals, colours and uvs may be shorter than the positions or
// empty: the gaps are filled with up, white and zero. The caller owns the result and must
// release() it.
WorldRenderer::GpuMesh WorldRenderer::uploadMesh(const Mesh& mesh) {
    GpuMesh g;
    size_t n = mesh.positions.size();
    // Interleaved: position 3, normal 3, colour 4, uv 2.
    std::vector<float> data;
    data.reserve(n * 12);
    for (size_t i = 0; i < n; ++i) {
        Vector3 p = mesh.positions[i];
        Vector3 nn = i < mesh.normals.size() ? mesh.normals[i] : Vector3::up();
        Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white();
        Vector2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vector2{};
        data.insert(data.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, c.r, c.g, c.b, c.a, uv.x, uv.y});
    }
    glGenVertexArrays(1, &g.vao);
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    // 12 floats make 48 bytes for each vertex, with the attributes at bytes 0, 12, 24 and 40. A
    // change here must be matched in the insert above and in the shaders' locations 0 to 3.
    const GLsizei stride = 12 * sizeof(float);
    const int sizes[4] = {3, 3, 4, 2}, offsets[4] = {0, 3, 6, 10};
    for (int a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(static_cast<uintptr_t>(offsets[a] * sizeof(float))));
    }
    glGenBuffers(1, &g.ibo);
    // The index buffer's binding belongs to the vertex array, so it has to be bound while g.vao
    // is, and must not be unbound before it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    g.indexCount = static_cast<GLsizei>(mesh.indices.size());
    // Locations 4 to 8 read the instance's four matrix columns and its tint, at bytes 0, 16, 32,
    // 48 and 64 of MeshInstance, so its fields must keep that order. The vertex array keeps the
    // buffer's name and not its contents; refilling instanceBuffer_ before a draw is therefore
    // enough for any mesh.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const GLsizei istride = sizeof(MeshInstance);
    for (int a = 0; a < 5; ++a) {
        glEnableVertexAttribArray(4 + a);
        glVertexAttribPointer(4 + a, 4, GL_FLOAT, GL_FALSE, istride,
                              reinterpret_cast<void*>(static_cast<uintptr_t>(a * 4 * sizeof(float))));
        // Moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(4 + a, 1);
    }
    glBindVertexArray(0);
    return g;
}

// Finds the buffers of a mesh or makes them. The key is a bare address, which a new mesh may get
// after the old one is gone; the weak owner tells the two apart, and stale buffers are released
// first. A mesh changed in place keeps the buffers it had.
WorldRenderer::GpuMesh& WorldRenderer::upload(const std::shared_ptr<const Mesh>& mesh) {
    auto it = meshes_.find(mesh.get());
    if (it != meshes_.end()) {
        if (it->second.owner.lock() == mesh) return it->second;
        release(it->second);
        meshes_.erase(it);
    }
    GpuMesh g = uploadMesh(*mesh);
    g.owner = mesh;
    return meshes_[mesh.get()] = g;
}

// A missing file or a sprite without pixels gives whiteTexture_, and that answer is cached too, so
// the path is not tried again in later frames. drawBatches compares with whiteTexture_ to choose
// the untextured shader.
GLuint WorldRenderer::textureFor(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    GLuint id = whiteTexture_;
    std::shared_ptr<Sprite> sprite = Resources::exists(path) ? Resources::load<Sprite>(path) : nullptr;
    if (sprite && sprite->hasPixels())
        id = createRgbaTexture(sprite->width, sprite->height, sprite->pixels.data(), true);
    return textures_[path] = id;
}

// Finds or builds the GPU form of a height field: chunks in three levels of detail, the sea's
// cover and a height texture. As in upload, the weak owner guards against a reused address. The
// sea level is used only while building, for the colours, and is not part of the key.
WorldRenderer::GpuTerrain& WorldRenderer::terrainFor(const std::shared_ptr<const HeightField>& field,
                                                     float seaLevel) {
    auto it = terrains_.find(field.get());
    if (it != terrains_.end() && it->second.owner.lock() == field) return it->second;
    if (it != terrains_.end()) {
        for (auto& chunk : it->second.chunks)
            for (auto& lod : chunk.lods) release(lod);
        glDeleteTextures(1, &it->second.heightTexture);
        terrains_.erase(it);
    }
    const HeightField& f = *field;
    GpuTerrain t;
    t.owner = field;
    t.origin = f.origin;
    t.size = {f.width(), f.depth()};
    std::vector<Color> colors(static_cast<size_t>(f.columns) * f.rows);
    for (int r = 0; r < f.rows; ++r)
        for (int c = 0; c < f.columns; ++c)
            colors[static_cast<size_t>(r) * f.columns + c] =
                f.colors.empty() ? groundColor(f, c, r, seaLevel)
                                 : f.colors[static_cast<size_t>(r) * f.columns + c];
    // Neighbouring chunks share their border samples, so the loops stop one short of the last row
    // and column. With 70 columns the chunks span samples 0 to 32, 32 to 64 and 64 to 69.
    for (int r0 = 0; r0 < f.rows - 1; r0 += kChunkCells)
        for (int c0 = 0; c0 < f.columns - 1; c0 += kChunkCells) {
            TerrainChunk chunk;
            int c1 = std::min(c0 + kChunkCells, f.columns - 1), r1 = std::min(r0 + kChunkCells, f.rows - 1);
            float lo = 1e9f, hi = -1e9f;
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    lo = std::min(lo, f.heightAt(c, r)), hi = std::max(hi, f.heightAt(c, r));
            // The box around the chunk's samples gives the sphere that drawTerrain tests against
            // the view and measures distances to.
            Vector3 a{f.origin.x + c0 * f.cellSize, lo, f.origin.z + r0 * f.cellSize};
            Vector3 b{f.origin.x + c1 * f.cellSize, hi, f.origin.z + r1 * f.cellSize};
            chunk.center = (a + b) * 0.5f;
            chunk.radius = ((b - a) * 0.5f).magnitude();
            // Steps of 1, 2 and 4 samples: a full chunk has 33, 17 or 9 samples to a side, so
            // 2048, 512 or 128 triangles. The end sample is added on its own, so that a short
            // chunk still reaches its border: 64 to 69 in steps of 4 gives 64, 68, 69.
            for (int lod = 0; lod < 3; ++lod) {
                int step = 1 << lod;
                Mesh m;
                std::vector<int> cols, rows;
                for (int c = c0; c < c1; c += step) cols.push_back(c);
                cols.push_back(c1);
                for (int r = r0; r < r1; r += step) rows.push_back(r);
                rows.push_back(r1);
                for (int r : rows)
                    for (int c : cols) {
                        m.positions.push_back(
                            {f.origin.x + c * f.cellSize, f.heightAt(c, r), f.origin.z + r * f.cellSize});
                        m.colors.push_back(colors[static_cast<size_t>(r) * f.columns + c]);
                    }
                uint32_t w = static_cast<uint32_t>(cols.size());
                for (uint32_t rr = 0; rr + 1 < rows.size(); ++rr)
                    for (uint32_t cc = 0; cc + 1 < w; ++cc) {
                        // Seen from above, with x to the right and z upwards, both triangles run
                        // clockwise, the winding that draw() declares as the front. Another order
                        // would have the ground culled.
                        uint32_t i00 = rr * w + cc, i10 = i00 + 1, i01 = i00 + w, i11 = i01 + 1;
                        m.indices.insert(m.indices.end(), {i00, i01, i11, i00, i11, i10});
                    }
                // Facets of their own with their normals: lit like any flat-shaded mesh.
                chunk.lods[lod] = uploadMesh(makeFlatShaded(m));
            }
            t.chunks.push_back(std::move(chunk));
        }
    // The ground is drawn with every sample, every second or every fourth.
    t.seaCover = SeaCover(f, 4);
    // A new number for each build lets placeSea notice a changed terrain, even one that sits at
    // the old address.
    t.build = ++terrainBuilds_;
    // The field's own values, without the origin's height: the sea shader adds uFieldOrigin.y
    // itself.
    std::vector<float> heights(f.heights);
    glGenTextures(1, &t.heightTexture);
    glBindTexture(GL_TEXTURE_2D, t.heightTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R32F, f.columns, f.rows, 0, GL_RED, GL_FLOAT, heights.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return terrains_[field.get()] = std::move(t);
}

// Sets what the mesh variants have in common. The values go to the program in use, so p.use() must
// come first. Fog ends at the far plane or the draw distance, whichever is nearer, and starts no
// later than halfway there: with an end of 200, a fogStart of 150 becomes 100.
void WorldRenderer::setCommonUniforms(const GlProgram& p, const FrameScene& scene,
                                      const RenderQuality& quality) {
    const RenderSettings& s = RenderSettings::current();
    Vector3 sun = s.sunDirection.normalized();
    glUniformMatrix4fv(p.uniform("uViewProj"), 1, GL_FALSE, scene.view.viewProjection.m);
    glUniform3f(p.uniform("uSunDir"), sun.x, sun.y, sun.z);
    glUniform3f(p.uniform("uSunColor"), s.sunColor.r, s.sunColor.g, s.sunColor.b);
    glUniform3f(p.uniform("uAmbient"), s.ambientColor.r, s.ambientColor.g, s.ambientColor.b);
    glUniform3f(p.uniform("uEye"), scene.view.eye.x, scene.view.eye.y, scene.view.eye.z);
    glUniform3f(p.uniform("uFogColor"), s.skyHorizon.r, s.skyHorizon.g, s.skyHorizon.b);
    float fogEnd = std::min(scene.view.farPlane, quality.drawDistance);
    glUniform2f(p.uniform("uFog"), std::min(s.fogStart, fogEnd * 0.5f), fogEnd);
}

// Builds a variant on first use and caches it, even when it fails. `error` is therefore filled
// only by the call that builds the program; later calls return the same program without a word.
const GlProgram& WorldRenderer::meshProgram(int variant, std::string& error) {
    auto it = meshPrograms_.find(variant);
    if (it != meshPrograms_.end()) return it->second;
    std::string defines = "#version 330 core\n";
    if (variant & kTextured) defines += "#define TEXTURED 1\n";
    if (variant & kFlat) defines += "#define FLAT 1\n";
    if (variant & kUnlit) defines += "#define UNLIT 1\n";
    if (variant & kShadows) defines += "#define SHADOWS 1\n";
    if (variant & kVertexLit) defines += "#define VERTEX_LIT 1\n";
    const std::string vertex = defines + kMeshVertex, fragment = defines + kMeshFragment;
    return meshPrograms_.emplace(variant, GlProgram(vertex.c_str(), fragment.c_str(), error)).first->second;
}

// Binds a variant and gives it the frame's uniforms, or does nothing if it is the current one.
// Values that differ between draws, such as uMatColor and uSway, are left to the caller.
void WorldRenderer::useMeshProgram(int variant, const FrameScene& scene, const RenderQuality& quality,
                                   float time) {
    if (variant == currentVariant_) return;
    currentVariant_ = variant;
    std::string error;
    const GlProgram& p = meshProgram(variant, error);
    if (!error.empty() && reportedVariants_.insert(variant).second)
        Log::error("a mesh shader does not build: " + error);
    p.use();
    setCommonUniforms(p, scene, quality);
    glUniform1f(p.uniform("uTime"), time);
    glUniform1i(p.uniform("uTex"), 0);
    glUniform1i(p.uniform("uShadowMap"), 1);
    // The matrix comes from drawShadows, which has to run earlier in the frame when shadows are
    // on.
    glUniformMatrix4fv(p.uniform("uLightViewProj"), 1, GL_FALSE, lightViewProj_.m);
}

// Draws batches in the order given, one instanced call for each. It serves the opaque and the
// transparent pass alike; blending and depth writes are left as draw() set them.
void WorldRenderer::drawBatches(const std::vector<const DrawBatch*>& batches, const FrameScene& scene,
                                const RenderQuality& quality, float time, FrameStats& stats) {
    for (const DrawBatch* batch : batches) {
        const DrawBatch& b = *batch;
        GpuMesh& g = upload(b.mesh);
        const Material& m = *b.material;
        const GLuint texture = m.texture.empty() ? whiteTexture_ : textureFor(m.texture);
        // Without normals uploadMesh has filled in plain up vectors, which are of no use for
        // lighting. Such a mesh takes the facet normals of the FLAT variant and is kept away from
        // VERTEX_LIT, which would read the filled-in ones.
        const bool flat = b.mesh->normals.empty(), unlit = m.has(Material::Unlit);
        int variant = (texture != whiteTexture_ ? kTextured : 0) | (flat ? kFlat : 0) | (unlit ? kUnlit : 0);
        if (quality.shadows)
            variant |= kShadows;
        else if (!quality.lightEachPixel && !flat && !unlit)
            variant |= kVertexLit;
        useMeshProgram(variant, scene, quality, time);
        const GlProgram& p = meshPrograms_.at(variant);
        glUniform4f(p.uniform("uMatColor"), m.color.r, m.color.g, m.color.b, m.color.a);
        glUniform1i(p.uniform("uSway"), m.has(Material::Sway) ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, texture);
        // Set for each batch, since the state left by the one before, or by the shadow, sky or sea
        // pass, may be either.
        if (m.has(Material::DoubleSided))
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.instances.size() * sizeof(MeshInstance)),
                     b.instances.data(), GL_STREAM_DRAW);
        glBindVertexArray(g.vao);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.instances.size()));
        ++stats.drawCalls;
        stats.triangles += g.indexCount / 3 * static_cast<int>(b.instances.size());
        stats.instances += static_cast<int>(b.instances.size());
    }
}

// Draws the sea as one blended grid around the eye. It comes after the ground and the sky, so that
// both show through the water. `terrain` may be null, and then the flat height texture is used.
void WorldRenderer::drawSea(const FrameScene& scene, const GpuTerrain* terrain, float time,
                            FrameStats& stats) {
    const RenderSettings& s = RenderSettings::current();
    seaProgram_.use();
    currentVariant_ = -1;
    glUniformMatrix4fv(seaProgram_.uniform("uViewProj"), 1, GL_FALSE, scene.view.viewProjection.m);
    const float snap = kSeaCell;
    // The grid moves in whole cells. If a cell were 4 wide, an eye at x = 10.5 would give an
    // offset of 8, and one at -0.5 an offset of -4, as floor rounds down on both sides of zero.
    glUniform3f(seaProgram_.uniform("uOffset"), std::floor(scene.view.eye.x / snap) * snap, s.seaLevel,
                std::floor(scene.view.eye.z / snap) * snap);
    glUniform1f(seaProgram_.uniform("uTime"), time);
    glUniform1f(seaProgram_.uniform("uSeaLevel"), s.seaLevel);
    glUniform3f(seaProgram_.uniform("uShallow"), s.seaShallow.r, s.seaShallow.g, s.seaShallow.b);
    glUniform3f(seaProgram_.uniform("uDeep"), s.seaDeep.r, s.seaDeep.g, s.seaDeep.b);
    Vector3 sun = s.sunDirection.normalized();
    glUniform3f(seaProgram_.uniform("uSunDir"), sun.x, sun.y, sun.z);
    glUniform3f(seaProgram_.uniform("uSunColor"), s.sunColor.r, s.sunColor.g, s.sunColor.b);
    glUniform3f(seaProgram_.uniform("uEye"), scene.view.eye.x, scene.view.eye.y, scene.view.eye.z);
    glUniform3f(seaProgram_.uniform("uFogColor"), s.skyHorizon.r, s.skyHorizon.g, s.skyHorizon.b);
    glUniform2f(seaProgram_.uniform("uFog"), std::min(s.fogStart, scene.view.farPlane * 0.5f),
                scene.view.farPlane);
    glUniform1i(seaProgram_.uniform("uHeights"), 0);
    if (terrain) {
        glUniform3f(seaProgram_.uniform("uFieldOrigin"), terrain->origin.x, terrain->origin.y,
                    terrain->origin.z);
        glUniform2f(seaProgram_.uniform("uFieldSize"), terrain->size.x, terrain->size.y);
        glBindTexture(GL_TEXTURE_2D, terrain->heightTexture);
    } else {
        glUniform3f(seaProgram_.uniform("uFieldOrigin"), 0, -40, 0);
        glUniform2f(seaProgram_.uniform("uFieldSize"), 1, 1);
        glBindTexture(GL_TEXTURE_2D, flatHeightTexture_);
    }
    // The index of the grid's first square, counted in cells from the world's origin. In the same
    // example i0 = 2 - 40 = -38, and the first vertex stands at -40 * 4 + 8 = -152 = -38 * 4, so
    // indices and positions agree.
    const int i0 = static_cast<int>(std::floor(scene.view.eye.x / snap)) - kSeaCells / 2;
    const int j0 = static_cast<int>(std::floor(scene.view.eye.z / snap)) - kSeaCells / 2;
    placeSea(terrain, i0, j0, s.seaLevel);
    if (seaIndexCount_ == 0) return;
    glEnable(GL_BLEND);
    // The alpha channel has factors of its own so that an opaque target stays opaque: a + 1 * (1 -
    // a) = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // The water is tested against the depth of solid things but leaves none itself, so transparent
    // batches drawn afterwards are not cut off by it.
    glDepthMask(GL_FALSE);
    glBindVertexArray(seaGrid_.vao);
    glDrawElements(GL_TRIANGLES, seaIndexCount_, GL_UNSIGNED_INT, nullptr);
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
    stats.triangles += seaIndexCount_ / 3;
}

// Rebuilds the index buffer with the squares of the sea that the ground does not cover. This
// happens only when the terrain, the sea level or the eye's cell changes; in other frames the last
// indices are used again. A build number of 0 stands for no terrain.
void WorldRenderer::placeSea(const GpuTerrain* terrain, int i0, int j0, float seaLevel) {
    const SeaPlacement now{terrain ? terrain->build : 0, i0, j0, seaLevel};
    if (seaPlaced_ && now == *seaPlaced_) return;
    seaPlaced_ = now;
    seaIndices_.clear();
    const uint32_t n = kSeaCells;
    for (uint32_t z = 0; z < n; ++z)
        for (uint32_t x = 0; x < n; ++x) {
            // Asked at the height of the tallest waves, so that a square is not dropped where a
            // wave could still rise above the ground.
            if (terrain && terrain->seaCover.covers(i0 + static_cast<int>(x), j0 + static_cast<int>(z),
                                                    seaLevel + kWaveHeight))
                continue;
            uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
            seaIndices_.insert(seaIndices_.end(), {a, c, d, a, d, b});
        }
    seaIndexCount_ = static_cast<GLsizei>(seaIndices_.size());
    // Bound first, because binding the index buffer changes whichever vertex array is current.
    glBindVertexArray(seaGrid_.vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, seaGrid_.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(seaIndices_.size() * sizeof(uint32_t)),
                 seaIndices_.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
}

// Renders the depth of the opaque batches as seen from the sun and leaves the matrix in
// lightViewProj_ for the mesh shaders. Terrain and transparent batches cast no shadow here.
void WorldRenderer::drawShadows(const FrameScene& scene, const RenderQuality& quality, FrameStats& stats) {
    const int size = std::max(256, quality.shadowMapSize);
    // The depth texture is made anew only when the wanted size changes. The shader asks for the
    // texture's size itself, so nothing else has to follow.
    if (shadowSize_ != size) {
        if (!shadowFbo_) glGenFramebuffers(1, &shadowFbo_);
        if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
        glGenTextures(1, &shadowTexture_);
        glBindTexture(GL_TEXTURE_2D, shadowTexture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
        // The framebuffer has no colour attachment, so drawing and reading colour are switched off
        // for it.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        shadowSize_ = size;
    }
    // The sun looks along its direction at a box that covers the near part of the view.
    const RenderSettings& s = RenderSettings::current();
    Vector3 sun = s.sunDirection.normalized();
    Vector3 forward = scene.view.rotation * Vector3::forward();
    // The box is 120 wide and high and 240 deep, centred 35 ahead of the eye on the level. The
    // sun's viewpoint is moved back by 120, half the depth, which leaves as much room for casters
    // before the centre as behind it. A map of 2048 gives texels of about 0.06 units.
    Vector3 center = scene.view.eye + Vector3{forward.x, 0, forward.z}.normalized() * 35;
    const float half = 60, depth = 240;
    lightViewProj_ = Matrix4::orthographic(-half, half, -half, half, 0, depth) *
                     Matrix4::lookAlong(center - sun * (depth / 2), sun, Vector3::up());
    Frustum sunView = Frustum::fromMatrix(lightViewProj_);

    GLint previous = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the sun, more on slopes, so that surfaces do not
    // shadow themselves. It works together with the bias in the mesh shader.
    glPolygonOffset(1.5f, 2.0f);
    shadowProgram_.use();
    glUniformMatrix4fv(shadowProgram_.uniform("uViewProj"), 1, GL_FALSE, lightViewProj_.m);
    // Shadows of swaying meshes stand still, and uTime need not be set for this program.
    glUniform1i(shadowProgram_.uniform("uSway"), 0);
    std::vector<MeshInstance>& near = nearSun_;
    for (const DrawBatch* batch : scene.opaque) {
        const DrawBatch& b = *batch;
        if (!b.castShadows) continue;
        near.clear();
        for (const MeshInstance& i : b.instances) {
            // Elements 12 to 14 of the model matrix are the instance's position. The sphere is
            // centred there and not on the bounds' centre; the doubled radius leaves room for that
            // difference and for some scaling.
            Vector3 at{i.model.m[12], i.model.m[13], i.model.m[14]};
            if (sunView.intersectsSphere(at, b.mesh->bounds.extents().magnitude() * 2)) near.push_back(i);
        }
        if (near.empty()) continue;
        GpuMesh& g = upload(b.mesh);
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(near.size() * sizeof(MeshInstance)),
                     near.data(), GL_STREAM_DRAW);
        glBindVertexArray(g.vao);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(near.size()));
        ++stats.drawCalls;
        stats.triangles += g.indexCount / 3 * static_cast<int>(near.size());
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

// Draws the visible chunks of each terrain and hands back the first terrain through `first`, which
// drawSea uses for depth and cover. The chunks carry real facet normals, so the FLAT variant is
// not needed.
void WorldRenderer::drawTerrain(const FrameScene& scene, const RenderQuality& quality, float time,
                                FrameStats& stats, const GpuTerrain*& first) {
    for (const TerrainRenderer* tr : scene.terrains) {
        GpuTerrain& t = terrainFor(tr->field, tr->seaLevel);
        if (!first) first = &t;
        useMeshProgram(quality.shadows ? kShadows : quality.lightEachPixel ? 0 : kVertexLit, scene, quality, time);
        const GlProgram& p = meshPrograms_.at(currentVariant_);
        Color mc = tr->material ? tr->material->color : Color::white();
        glUniform4f(p.uniform("uMatColor"), mc.r, mc.g, mc.b, mc.a);
        glUniform1i(p.uniform("uSway"), 0);
        glBindTexture(GL_TEXTURE_2D, whiteTexture_);
        glEnable(GL_CULL_FACE);
        // The mesh shader takes its matrix and tint from the instance attributes, so even a single
        // ground mesh needs one instance in the buffer.
        MeshInstance identity;
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        glBufferData(GL_ARRAY_BUFFER, sizeof identity, &identity, GL_STREAM_DRAW);
        // The chunks in view, nearest first, so that the near ground hides the far.
        visibleChunks_.clear();
        for (size_t i = 0; i < t.chunks.size(); ++i) {
            const TerrainChunk& chunk = t.chunks[i];
            // Distance to the near side of the chunk's sphere, negative when the eye is inside it.
            // A big chunk is thus judged by its closest part, and one underfoot gets full detail.
            float d = Vector3::distance(chunk.center, scene.view.eye) - chunk.radius;
            if (d > quality.drawDistance || !scene.view.frustum.intersectsSphere(chunk.center, chunk.radius))
                continue;
            visibleChunks_.push_back({d, i});
        }
        std::sort(visibleChunks_.begin(), visibleChunks_.end());
        for (const auto& [d, i] : visibleChunks_) {
            // Scales the distances at which detail drops: at 0.5 full detail ends at 20 and the
            // middle level at 50. The floor of 0.1 keeps a setting of 0 from putting the ground
            // close by at the coarsest level.
            float detail = std::max(0.1f, quality.terrainDetail);
            int lod = d < 40 * detail ? 0 : d < 100 * detail ? 1 : 2;
            const GpuMesh& g = t.chunks[i].lods[lod];
            glBindVertexArray(g.vao);
            glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, 1);
            ++stats.drawCalls;
            stats.triangles += g.indexCount / 3;
        }
    }
}

void WorldRenderer::drawSky(const FrameScene& scene, FrameStats& stats) {
    const RenderSettings& s = RenderSettings::current();
    skyProgram_.use();
    currentVariant_ = -1;
    Vector3 fwd = scene.view.rotation * Vector3::forward(), right = scene.view.rotation * Vector3::right(),
            up = scene.view.rotation * Vector3::up();
    // The tangent of half the vertical field of view; dividing by 360 halves the angle as it turns
    // degrees into radians. 60 degrees give 0.577, and at an aspect of 1.5 the horizontal value is
    // 0.866.
    float ty = std::tan(scene.view.fieldOfView * 3.14159265f / 360.0f);
    glUniform3f(skyProgram_.uniform("uForward"), fwd.x, fwd.y, fwd.z);
    glUniform3f(skyProgram_.uniform("uRight"), right.x, right.y, right.z);
    glUniform3f(skyProgram_.uniform("uUp"), up.x, up.y, up.z);
    glUniform2f(skyProgram_.uniform("uTan"), ty * scene.view.aspect, ty);
    glUniform3f(skyProgram_.uniform("uHorizon"), s.skyHorizon.r, s.skyHorizon.g, s.skyHorizon.b);
    glUniform3f(skyProgram_.uniform("uZenith"), s.skyZenith.r, s.skyZenith.g, s.skyZenith.b);
    Vector3 sun = s.sunDirection.normalized();
    glUniform3f(skyProgram_.uniform("uSunDir"), sun.x, sun.y, sun.z);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // The core profile requires a bound vertex array even for a draw that reads no attributes.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
}

// Runs the passes of a frame. Shadows come first because the mesh variants read their map and
// matrix; the sea and the transparent batches come last because they blend with what is already
// there. Without a camera nothing is drawn and no state is touched.
void WorldRenderer::draw(const FrameScene& scene, const RenderQuality& quality, float time,
                         FrameStats& stats) {
    const RenderSettings& s = RenderSettings::current();
    if (!scene.hasCamera) return;
    if (quality.shadows) drawShadows(scene, quality, stats);
    glEnable(GL_DEPTH_TEST);
    // With LEQUAL a fragment at exactly the far depth of 1 still passes where the buffer holds its
    // cleared value of 1, which GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    // Unit 1 holds the shadow map for the whole frame, or the white texture when shadows are off.
    // Unit 0 is made active again, since the later passes bind their pictures without choosing a
    // unit.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, quality.shadows ? shadowTexture_ : whiteTexture_);
    glActiveTexture(GL_TEXTURE0);
    // Eye, time and light may have changed since the last frame, so the first mesh draw must set
    // its uniforms again.
    currentVariant_ = -1;

    // Opaque things nearest first, the ground after them, then the sky where nothing was drawn:
    // each hides what lies behind it before that is shaded.
    drawBatches(scene.opaque, scene, quality, time, stats);
    const GpuTerrain* firstTerrain = nullptr;
    drawTerrain(scene, quality, time, stats, firstTerrain);
    if (s.drawSky) drawSky(scene, stats);
    if (s.drawSea) drawSea(scene, firstTerrain, time, stats);
    if (!scene.transparent.empty()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent things are hidden by solid ones but do not hide each other, so their look
        // depends on the order of scene.transparent, which is kept as it comes.
        glDepthMask(GL_FALSE);
        drawBatches(scene.transparent, scene, quality, time, stats);
        glDepthMask(GL_TRUE);
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace engine
