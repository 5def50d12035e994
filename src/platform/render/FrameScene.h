#pragma once
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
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
    std::vector<MeshInstance> instances;  // opaque: nearest first; transparent: farthest first
    bool castShadows = false;             // any instance casts one
    float nearest = 0;                    // distance from the eye to its nearest instance
    float farthest = 0;                   // and to its farthest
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

// What a frame draws of the 3D world, gathered from the switched-on renderers without changing
// them. One FrameScene is kept from frame to frame: its batches and lists keep their room, so that
// a steady frame gathers without taking anything from the heap.
class FrameScene {
public:
    bool hasCamera = false;
    ViewSetup view;
    // One batch per material and mesh. The opaque ones nearest first, so that near objects hide
    // what lies behind them before it is shaded; the transparent ones farthest first, drawn after.
    std::vector<const DrawBatch*> opaque;
    std::vector<const DrawBatch*> transparent;
    std::vector<const TerrainRenderer*> terrains;
    int consideredObjects = 0;  // mesh renderers that were switched on and had a drawable mesh
    int culledObjects = 0;      // of those, outside the view or beyond their draw distance
    int instanceCount() const;

    // Gathers, in place of the last frame's, the switched-on MeshRenderers and TerrainRenderers
    // as seen by the main camera (no camera: nothing is gathered). Objects out of the view frustum
    // or beyond the draw distance are left out; meshes that fail validate() are skipped with one
    // log line per mesh.
    void collect(float aspect, const RenderQuality& quality);

private:
    using Key = std::pair<const void*, const void*>;  // material, mesh
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Kept {
        DrawBatch batch;
        int idleFrames = 0;  // frames in a row it had nothing to draw
    };
    std::vector<std::unique_ptr<Kept>> kept_;
    std::unordered_map<Key, Kept*, KeyHash> byKey_;
};

}  // namespace engine
