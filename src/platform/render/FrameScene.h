#pragma once
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Matrix4.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderQuality.h"

namespace engine {

class Camera;
class TerrainRenderer;

// One object's place in an instanced batch.
struct MeshInstance {
    Matrix4 model;
    Color tint = Color::white();
};

// Every visible object that shares one mesh and one material: one draw call.
struct DrawBatch {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;  // never null (the default material fills in)
    std::vector<MeshInstance> instances;
    bool castShadows = false;  // any instance casts one
};

// The eye a frame is drawn from.
struct ViewSetup {
    Vector3 eye{};
    Quaternion rotation{};
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    float aspect = 16.0f / 9.0f;
    Matrix4 view;
    Matrix4 projection;
    Matrix4 viewProjection;
    Frustum frustum;

    // The view of `camera` for a target of `aspect`, its far plane cut at `drawDistance`.
    static ViewSetup of(const Camera& camera, float aspect, float drawDistance);
};

// What a frame draws of the 3D world, gathered from the scene graph without changing it.
struct FrameScene {
    bool hasCamera = false;
    ViewSetup view;
    std::vector<DrawBatch> opaque;       // by material, then mesh
    std::vector<DrawBatch> transparent;  // likewise; drawn after the opaque ones
    std::vector<const TerrainRenderer*> terrains;
    int consideredObjects = 0;  // mesh renderers that were active and had a valid mesh
    int culledObjects = 0;      // of those, outside the view or beyond their draw distance
    int instanceCount() const;

    // Gathers the active, enabled MeshRenderers and TerrainRenderers of the loaded scenes as seen
    // by the main camera (no camera: nothing is gathered). Objects inactive in the hierarchy, out
    // of the view frustum or beyond the draw distance are left out; meshes that fail validate()
    // are skipped with one log line per mesh.
    static FrameScene collect(float aspect, const RenderQuality& quality);
};

}  // namespace engine
