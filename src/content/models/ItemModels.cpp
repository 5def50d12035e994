/*
 * Connects item paths of the form "Models/NAME" to the shared island meshes. registerItemModels()
 * installs a loader for the prefix; when a path is loaded, it checks that the name has a mesh and
 * answers with a Prefab. Building from that Prefab calls dressAsItem(), which adds the mesh and
 * limits how far away it is drawn.
 */
#include "content/models/ItemModels.h"

#include <memory>
#include <string_view>

#include "content/models/IslandModels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/data/Resources.h"
#include "platform/render/MeshRenderer.h"

namespace models {

namespace {

constexpr std::string_view kPrefix = "Models/";
// Ground items are small: beyond this the client does not draw them.
constexpr float kItemDrawDistance = 60;

}  // namespace

std::string itemModelName(const std::string& path) {
    return path.starts_with(kPrefix) ? path.substr(kPrefix.size()) : std::string();
}

bool dressAsItem(engine::GameObject& object, const std::string& path) {
    if (!dress(object, itemModelName(path))) return false;
    // The renderer is there because dress() has just succeeded, so the pointer is used without a
    // test.
    object.getComponent<engine::MeshRenderer>()->maxDrawDistance = kItemDrawDistance;
    return true;
}

void registerItemModels() {
    engine::Resources::registerPrefixLoader<engine::Prefab>(
        std::string(kPrefix), [](const std::string& path) -> std::shared_ptr<engine::Prefab> {
            const std::string name = itemModelName(path);
            // The check also builds and caches the mesh, so making an object from the template
            // later only looks it up.
            if (!mesh(name)) return nullptr;
            return std::make_shared<engine::Prefab>(
                engine::Prefab{name, [path](engine::GameObject& root) { dressAsItem(root, path); }});
        });
}

}  // namespace models
