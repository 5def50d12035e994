#pragma once
#include <epoxy/gl.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/HeightField.h"
#include "platform/render/FrameScene.h"
#include "platform/render/SeaCover.h"
#include "platform/render/gl/GlProgram.h"

namespace engine {

struct FrameStats;
struct Sprite;

// Draws the 3D world of a FrameScene into the bound framebuffer: the sky gradient, the terrain
// in culled chunks with distance levels of detail, the meshes (one instanced call per batch),
// then the translucent sea and the transparent batches, all lit by the sun with ambient light
// and fog.
class WorldRenderer {
public:
    explicit WorldRenderer(std::string& error);
    ~WorldRenderer();

    // Draws the world and adds what it cost to `stats`.
    void draw(const FrameScene& scene, const RenderQuality& quality, float time, FrameStats& stats);

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> owner;
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
    };
    struct TerrainChunk {
        Vector3 center;
        float radius = 0;
        GpuMesh lods[3];
    };
    struct GpuTerrain {
        std::weak_ptr<const HeightField> owner;
        std::vector<TerrainChunk> chunks;
        GLuint heightTexture = 0;  // the field's heights, for the sea's depth colouring
        Vector3 origin;
        Vector2 size;
        uint64_t build = 0;  // which building of a terrain this is
        SeaCover seaCover;   // the squares of the sea it hides
    };
    // Where the sea's squares were last chosen: the terrain, the grid's first square and the level.
    struct SeaPlacement {
        uint64_t terrain = 0;
        int i0 = 0, j0 = 0;
        float level = 0;
        bool operator==(const SeaPlacement&) const = default;
    };

    // What a mesh shader variant works out (see the shaders).
    enum Variant : int { kTextured = 1, kFlat = 2, kUnlit = 4, kShadows = 8, kVertexLit = 16 };
    // The variant's program, built on first use; `error` says what failed.
    const GlProgram& meshProgram(int variant, std::string& error);
    // Switches to the variant's program with this frame's common uniforms, unless it is in use.
    void useMeshProgram(int variant, const FrameScene& scene, const RenderQuality& quality, float time);
    GpuMesh& upload(const std::shared_ptr<const Mesh>& mesh);
    GpuMesh uploadMesh(const Mesh& mesh);
    void release(GpuMesh& m);
    GpuTerrain& terrainFor(const std::shared_ptr<const HeightField>& field, float seaLevel);
    GLuint textureFor(const std::string& path);
    void drawBatches(const std::vector<const DrawBatch*>& batches, const FrameScene& scene,
                     const RenderQuality& quality, float time, FrameStats& stats);
    // Draws the ground's chunks in view; `first` gets the first terrain drawn, for the sea.
    void drawTerrain(const FrameScene& scene, const RenderQuality& quality, float time, FrameStats& stats,
                     const GpuTerrain*& first);
    void drawSky(const FrameScene& scene, FrameStats& stats);
    void drawSea(const FrameScene& scene, const GpuTerrain* terrain, float time, FrameStats& stats);
    // Chooses the sea's squares that can show for the grid starting at square (i0, j0): those the
    // ground does not cover all over; only when that changes.
    void placeSea(const GpuTerrain* terrain, int i0, int j0, float seaLevel);
    // Draws the shadow casters into the sun's depth map (quality levels with shadows).
    void drawShadows(const FrameScene& scene, const RenderQuality& quality, FrameStats& stats);
    void setCommonUniforms(const GlProgram& p, const FrameScene& scene, const RenderQuality& quality);

    std::map<int, GlProgram> meshPrograms_;
    int currentVariant_ = -1;  // the mesh program in use, -1 after another program
    std::set<int> reportedVariants_;
    GlProgram skyProgram_, seaProgram_, shadowProgram_;
    std::vector<std::pair<float, size_t>> visibleChunks_;  // distance, chunk: kept for their room
    GLuint shadowFbo_ = 0, shadowTexture_ = 0;
    int shadowSize_ = 0;
    Matrix4 lightViewProj_;
    GLuint instanceBuffer_ = 0;
    std::vector<MeshInstance> nearSun_;  // the shadow pass's casters of one batch, kept for their room
    GLuint emptyVao_ = 0;
    GpuMesh seaGrid_;
    std::optional<SeaPlacement> seaPlaced_;
    std::vector<uint32_t> seaIndices_;
    GLsizei seaIndexCount_ = 0;
    uint64_t terrainBuilds_ = 0;
    std::map<const Mesh*, GpuMesh> meshes_;
    std::map<const HeightField*, GpuTerrain> terrains_;
    std::map<std::string, GLuint> textures_;
    GLuint whiteTexture_ = 0;
    GLuint flatHeightTexture_ = 0;
};

}  // namespace engine
