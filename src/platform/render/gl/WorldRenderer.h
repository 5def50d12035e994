#pragma once
#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/core/HeightField.h"
#include "platform/render/FrameScene.h"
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
    };

    GpuMesh& upload(const std::shared_ptr<const Mesh>& mesh);
    GpuMesh uploadMesh(const Mesh& mesh);
    void release(GpuMesh& m);
    GpuTerrain& terrainFor(const std::shared_ptr<const HeightField>& field, float seaLevel);
    GLuint textureFor(const std::string& path);
    void drawBatches(const std::vector<const DrawBatch*>& batches, float time, FrameStats& stats);
    void drawSea(const FrameScene& scene, const GpuTerrain* terrain, float time, FrameStats& stats);
    // Draws the shadow casters into the sun's depth map (quality levels with shadows).
    void drawShadows(const FrameScene& scene, const RenderQuality& quality, FrameStats& stats);
    void setCommonUniforms(const GlProgram& p, const FrameScene& scene, const RenderQuality& quality);

    GlProgram meshProgram_, skyProgram_, seaProgram_, shadowProgram_;
    GLuint shadowFbo_ = 0, shadowTexture_ = 0;
    int shadowSize_ = 0;
    Matrix4 lightViewProj_;
    GLuint instanceBuffer_ = 0;
    std::vector<MeshInstance> nearSun_;  // the shadow pass's casters of one batch, kept for their room
    GLuint emptyVao_ = 0;
    GpuMesh seaGrid_;
    std::map<const Mesh*, GpuMesh> meshes_;
    std::map<const HeightField*, GpuTerrain> terrains_;
    std::map<std::string, GLuint> textures_;
    GLuint whiteTexture_ = 0;
    GLuint flatHeightTexture_ = 0;
};

}  // namespace engine
