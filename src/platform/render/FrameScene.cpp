/*
 * Builds the list of what one frame draws. collect takes the main camera, derives a ViewSetup from
 * it, then tests each usable mesh renderer against draw distance and frustum and files the
 * survivors into batches keyed by material and mesh. Terrains are listed without a culling test.
 * The view has to be set before the renderers are visited, as both tests read it.
 */
#include "platform/render/FrameScene.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/ui/Camera.h"

namespace engine {
namespace {

// Built on first use and shared afterwards, so renderers without a material land in the same batch
// when their mesh matches.
const std::shared_ptr<const Material>& defaultMaterial() {
    static const std::shared_ptr<const Material> material = [] {
        auto m = std::make_shared<Material>();
        m->name = "Default";
        return std::shared_ptr<const Material>(m);
    }();
    return material;
}

bool meshUsable(const Mesh& mesh) {
    static std::set<const Mesh*> reported;
    std::string problem = mesh.validate();
    if (problem.empty()) return true;
    // insert reports true only for a mesh not seen before, which keeps a broken mesh from logging
    // every frame.
    if (reported.insert(&mesh).second) Log::error("mesh \"" + mesh.name + "\" is not drawn: " + problem);
    return false;
}

float maxComponent(Vector3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

}  // namespace

// After collect this equals consideredObjects minus culledObjects.
int FrameScene::instanceCount() const {
    int n = 0;
    for (const auto* list : {&opaque, &transparent})
        for (const DrawBatch& b : *list) n += static_cast<int>(b.instances.size());
    return n;
}

ViewSetup ViewSetup::of(const Camera& camera, float aspect, float drawDistance) {
    ViewSetup v;
    v.eye = camera.transform().position();
    v.rotation = camera.transform().rotation();
    v.fieldOfView = camera.fieldOfView;
    v.nearPlane = std::max(0.01f, camera.nearClipPlane);
    // Keeps the far plane at least 1 beyond the near one, so the projection's depth range cannot
    // collapse: near 0.3 with a draw distance of 0 gives 1.3.
    v.farPlane = std::max(v.nearPlane + 1, std::min(camera.farClipPlane, drawDistance));
    v.aspect = aspect > 0 ? aspect : 1;
    v.view = Matrix4::view(v.eye, v.rotation);
    v.projection = Matrix4::perspective(v.fieldOfView, v.aspect, v.nearPlane, v.farPlane);
    v.viewProjection = v.projection * v.view;
    v.frustum = Frustum::fromMatrix(v.viewProjection);
    return v;
}

FrameScene FrameScene::collect(float aspect, const RenderQuality& quality) {
    FrameScene scene;
    Camera* camera = Camera::main();
    if (!camera) return scene;
    scene.hasCamera = true;
    scene.view = ViewSetup::of(*camera, aspect, quality.drawDistance);

    using Key = std::pair<const Material*, const Mesh*>;
    // Holds positions in the batch lists rather than pointers, because push_back may move the
    // batches.
    std::map<Key, size_t> opaqueIndex, transparentIndex;
    for (MeshRenderer* r : GameObject::findObjectsOfType<MeshRenderer>()) {
        if (!r->isActiveAndEnabled() || !r->mesh || r->gameObject()->isDestroying()) continue;
        if (!meshUsable(*r->mesh)) continue;
        ++scene.consideredObjects;
        const Transform& t = r->transform();
        Vector3 scale = t.lossyScale();
        Matrix4 model = Matrix4::trs(t.position(), t.rotation(), scale);
        Vector3 center = model.transformPoint(r->mesh->bounds.center());
        // Scaling by the largest component keeps the sphere around the mesh under uneven scale and
        // any rotation.
        float radius = r->mesh->bounds.extents().magnitude() * maxComponent(scale);
        float limit = r->maxDrawDistance > 0 ? std::min(r->maxDrawDistance, quality.drawDistance)
                                             : quality.drawDistance;
        // Measures to the sphere's near side: at distance 105 with radius 10 and limit 100, 95
        // passes.
        if (Vector3::distance(center, scene.view.eye) - radius > limit ||
            !scene.view.frustum.intersectsSphere(center, radius)) {
            ++scene.culledObjects;
            continue;
        }
        const std::shared_ptr<const Material>& material = r->material ? r->material : defaultMaterial();
        bool transparent = material->has(Material::Transparent);
        auto& index = transparent ? transparentIndex : opaqueIndex;
        auto& list = transparent ? scene.transparent : scene.opaque;
        Key key{material.get(), r->mesh.get()};
        auto it = index.find(key);
        if (it == index.end()) {
            // list.size() is read before the push, so it is the new batch's index.
            it = index.emplace(key, list.size()).first;
            list.push_back(DrawBatch{r->mesh, material, {}, false});
        }
        DrawBatch& batch = list[it->second];
        batch.instances.push_back({model, r->tint});
        // One casting instance marks the whole batch, unless the shared material forbids shadows.
        batch.castShadows = batch.castShadows || (r->castShadows && !material->has(Material::NoShadow));
    }
    for (TerrainRenderer* t : GameObject::findObjectsOfType<TerrainRenderer>())
        if (t->isActiveAndEnabled() && t->field && t->field->isValid()) scene.terrains.push_back(t);
    return scene;
}

}  // namespace engine
