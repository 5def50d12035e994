/*
 * Attaches mesh renderers to objects. The path overload resolves both resources and hands them to
 * the pointer overload, which adds the component and fills it in.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"

namespace engine {

MeshRenderer* MeshRenderer::attach(GameObject* object, const std::string& meshPath,
                                   const std::string& materialPath) {
    std::shared_ptr<const Mesh> mesh = Resources::load<Mesh>(meshPath);
    std::shared_ptr<const Material> material;
    // Without a path the pointer stays null, which is a valid material, so nothing is looked up.
    if (!materialPath.empty()) material = Resources::load<Material>(materialPath);
    return attach(object, std::move(mesh), std::move(material));
}

MeshRenderer* MeshRenderer::attach(GameObject* object, std::shared_ptr<const Mesh> mesh,
                                   std::shared_ptr<const Material> material) {
    // A null object yields null, so callers must check the result before using it.
    if (!object) return nullptr;
    auto* renderer = object->addComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->material = std::move(material);
    return renderer;
}

}  // namespace engine
