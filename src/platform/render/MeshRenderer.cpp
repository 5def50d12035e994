/*
 * Keeps a mesh renderer listed in the registry while it is enabled, and decides whether its mesh
 * can be drawn. FrameScene walks that registry each frame and calls `hasDrawableMesh` on the
 * active renderers, so the verdict is cached per mesh.
 */
#include "platform/render/MeshRenderer.h"

#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"

namespace engine {

MeshRenderer::~MeshRenderer() {
    RendererRegistry::leave(this);
}

void MeshRenderer::onEnable() {
    RendererRegistry::join(this);
}

void MeshRenderer::onDisable() {
    RendererRegistry::leave(this);
}

// The cache is tied to the mesh's ownership, compared both ways with `owner_before`, so assigning
// another mesh triggers a new `validate`, while editing the same mesh in place does not. The weak
// pointer keeps no mesh alive.
bool MeshRenderer::hasDrawableMesh() {
    if (!mesh) return false;
    // The same mesh as last time only while the one checked is still alive: a new mesh may be
    // made where a freed one was.
    const bool same = !checkedMesh_.expired() && !checkedMesh_.owner_before(mesh) && !mesh.owner_before(checkedMesh_);
    if (same) return meshDrawable_;
    checkedMesh_ = mesh;
    const std::string problem = mesh->validate();
    meshDrawable_ = problem.empty();
    // Shared by all renderers: a broken mesh used by fifty objects logs one line, not fifty.
    static std::set<const Mesh*> reported;
    if (!meshDrawable_ && reported.insert(mesh.get()).second)
        Log::error("mesh \"" + mesh->name + "\" is not drawn: " + problem);
    return meshDrawable_;
}

MeshRenderer* MeshRenderer::attach(GameObject* object, const std::string& meshPath,
                                   const std::string& materialPath) {
    std::shared_ptr<const Mesh> mesh = Resources::load<Mesh>(meshPath);
    std::shared_ptr<const Material> material;
    if (!materialPath.empty()) material = Resources::load<Material>(materialPath);
    return attach(object, std::move(mesh), std::move(material));
}

MeshRenderer* MeshRenderer::attach(GameObject* object, std::shared_ptr<const Mesh> mesh,
                                   std::shared_ptr<const Material> material) {
    if (!object) return nullptr;
    auto* renderer = object->addComponent<MeshRenderer>();
    // Set after the component is added; `onEnable` reads neither field, so it may run before them.
    renderer->mesh = std::move(mesh);
    renderer->material = std::move(material);
    return renderer;
}

}  // namespace engine
