/*
 * Gathers what one frame has to draw: meshes into sorted instanced batches, terrains into a plain
 * list. `collect` empties the last frame's lists, derives the view from the main camera, culls the
 * mesh renderers against it and files each survivor under its material and mesh pointers. A second
 * pass then sorts the batches in use and ages the idle ones. The lists hold raw pointers into
 * batches this object owns, so they are good only until the next `collect`.
 */
#include "platform/render/FrameScene.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RendererRegistry.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TerrainRenderer.h"
#include "platform/ui/Camera.h"

namespace engine {
namespace {

// One shared instance, so that renderers without a material get the same key pointer and still
// batch together by mesh.
const std::shared_ptr<const Material>& defaultMaterial() {
    static const std::shared_ptr<const Material> material = [] {
        auto m = std::make_shared<Material>();
        m->name = "Default";
        return std::shared_ptr<const Material>(m);
    }();
    return material;
}

float maxComponent(Vector3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

}  // namespace

int FrameScene::instanceCount() const {
    int n = 0;
    for (const auto* list : {&opaque, &transparent})
        for (const DrawBatch* b : *list) n += static_cast<int>(b->instances.size());
    return n;
}

ViewSetup ViewSetup::of(const Camera& camera, float aspect, float drawDistance) {
    ViewSetup v;
    v.eye = camera.transform().position();
    v.rotation = camera.transform().rotation();
    v.fieldOfView = camera.fieldOfView;
    v.nearPlane = std::max(0.01f, camera.nearClipPlane);
    // The far plane stays at least 1 beyond the near one, which keeps the projection's depth range
    // from collapsing. A far clip of 1000 with a draw distance of 140 gives 140.
    v.farPlane = std::max(v.nearPlane + 1, std::min(camera.farClipPlane, drawDistance));
    v.aspect = aspect > 0 ? aspect : 1;
    v.view = Matrix4::view(v.eye, v.rotation);
    v.projection = Matrix4::perspective(v.fieldOfView, v.aspect, v.nearPlane, v.farPlane);
    v.viewProjection = v.projection * v.view;
    v.frustum = Frustum::fromMatrix(v.viewProjection);
    return v;
}

// Shifting `a` into the mix makes the order of the pair count; a plain XOR would give (p, q) and
// (q, p) the same hash.
size_t FrameScene::KeyHash::operator()(const Key& k) const {
    const size_t a = std::hash<const void*>()(k.first), b = std::hash<const void*>()(k.second);
    return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
}

void FrameScene::collect(float aspect, const RenderQuality& quality) {
    // A batch that had nothing to draw for this many frames in a row is let go, and with it its
    // hold on the mesh and the material.
    constexpr int kIdleFramesKept = 600;
    hasCamera = false;
    opaque.clear();
    transparent.clear();
    terrains.clear();
    consideredObjects = culledObjects = 0;
    // Clearing keeps each vector's capacity for this frame. `castShadows` has to start false
    // because instances only ever OR into it.
    for (const auto& k : kept_) {
        k->batch.instances.clear();
        k->batch.castShadows = false;
    }
    Camera* camera = Camera::main();
    if (camera) {
        hasCamera = true;
        view = ViewSetup::of(*camera, aspect, quality.drawDistance);
        for (MeshRenderer* r : RendererRegistry::meshes()) {
            // `hasDrawableMesh` also guards the code below, which dereferences `r->mesh` without a
            // check.
            if (!r->isActiveAndEnabled() || r->gameObject()->isDestroying() || !r->hasDrawableMesh()) continue;
            ++consideredObjects;
            const Transform& t = r->transform();
            Vector3 scale = t.lossyScale();
            Matrix4 model = Matrix4::trs(t.position(), t.rotation(), scale);
            Vector3 center = model.transformPoint(r->mesh->bounds.center());
            // Half the box's diagonal times the largest absolute scale gives a sphere that holds
            // the box at any rotation. Extents of 0.5 each (0.87 long) under scale (1, -3, 2) give
            // about 2.6.
            float radius = r->mesh->bounds.extents().magnitude() * maxComponent(scale);
            float limit = r->maxDrawDistance > 0 ? std::min(r->maxDrawDistance, quality.drawDistance)
                                                 : quality.drawDistance;
            // Measured to the sphere's near side: a centre 150 away with radius 20 counts as 130
            // and passes a limit of 140.
            if (Vector3::distance(center, view.eye) - radius > limit ||
                !view.frustum.intersectsSphere(center, radius)) {
                ++culledObjects;
                continue;
            }
            const std::shared_ptr<const Material>& material = r->material ? r->material : defaultMaterial();
            // Raw addresses are enough as a key because the batch holds both shared pointers:
            // neither address can be reused while its entry exists.
            const Key key{material.get(), r->mesh.get()};
            auto it = byKey_.find(key);
            if (it == byKey_.end()) {
                kept_.push_back(std::make_unique<Kept>());
                kept_.back()->batch.mesh = r->mesh;
                kept_.back()->batch.material = material;
                it = byKey_.emplace(key, kept_.back().get()).first;
            }
            DrawBatch& batch = it->second->batch;
            batch.instances.push_back({model, r->tint});
            batch.castShadows = batch.castShadows || (r->castShadows && !material->has(Material::NoShadow));
        }
    }
    // The batches in use are ordered; those long idle are let go.
    const Vector3 eye = view.eye;
    auto squared = [&eye](const MeshInstance& i) {
        const Vector3 d = Vector3{i.model.m[12], i.model.m[13], i.model.m[14]} - eye;
        return Vector3::dot(d, d);
    };
    for (size_t i = 0; i < kept_.size();) {
        Kept& k = *kept_[i];
        DrawBatch& b = k.batch;
        if (b.instances.empty()) {
            // The count goes up before the test, so a batch survives 600 idle frames and goes on
            // the 601st.
            if (++k.idleFrames > kIdleFramesKept) {
                // The map entry goes first, while `b` still refers to a live batch; the next line
                // may destroy it. The last element then fills the slot, and `i` stays put so that
                // it is looked at too. Pointers to the moved element hold, since only its
                // unique_ptr moves.
                byKey_.erase(Key{b.material.get(), b.mesh.get()});
                kept_[i] = std::move(kept_.back());
                kept_.pop_back();
                continue;
            }
            ++i;
            continue;
        }
        k.idleFrames = 0;
        const bool see = b.material->has(Material::Transparent);
        std::sort(b.instances.begin(), b.instances.end(), [&](const MeshInstance& x, const MeshInstance& y) {
            return see ? squared(x) > squared(y) : squared(x) < squared(y);
        });
        // The sort has already put the extremes at the ends, and which end is nearest depends on
        // the sort direction.
        b.nearest = std::sqrt(squared(see ? b.instances.back() : b.instances.front()));
        b.farthest = std::sqrt(squared(see ? b.instances.front() : b.instances.back()));
        (see ? transparent : opaque).push_back(&b);
        ++i;
    }
    std::sort(opaque.begin(), opaque.end(), [](const DrawBatch* a, const DrawBatch* b) {
        return a->nearest < b->nearest;
    });
    std::sort(transparent.begin(), transparent.end(), [](const DrawBatch* a, const DrawBatch* b) {
        return a->farthest > b->farthest;
    });
    if (!hasCamera) return;
    for (TerrainRenderer* t : RendererRegistry::terrains())
        if (t->isActiveAndEnabled() && t->field && t->field->isValid()) terrains.push_back(t);
}

}  // namespace engine
