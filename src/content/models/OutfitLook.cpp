/*
 * Carries the outfit texture chosen by the game over to a set of renderers. On each late update
 * current() picks the source that counts, and its texture is compared with the last one handled.
 * Only a difference leads to loading the matching material and giving it to those clothes that
 * still exist.
 */
#include "content/models/OutfitLook.h"

#include <string>

#include "gameplay/ModelLook.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

const Material* OutfitLook::current() const {
    for (const Source& s : sources) {
        // The order of the sources is their priority. A source with neither model nor material is
        // passed over, but an active model without a material ends the search with nullptr, and
        // the clothes then stay as they are.
        if (!s.model) {
            if (s.material) return s.material.get();
            continue;
        }
        const engine::GameObject* model = s.model.get();
        if (model && model->activeSelf()) return s.material.get();
    }
    return nullptr;
}

namespace {
const std::shared_ptr<Texture> kNone;
}

void OutfitLook::lateUpdate() {
    const Material* game = current();
    const std::shared_ptr<Texture>& texture = game ? game->mainTexture : kNone;
    if (!texture || texture == shown_) return;
    // Noted before the material is looked up, so a missing one is reported once per change of
    // texture and not on each frame.
    shown_ = texture;
    const std::string path = "Materials/" + texture->name;
    if (!engine::Resources::exists(path)) {
        engine::Log::warning("outfit \"" + texture->name + "\" has no material " + path +
                             "; the clothes stay");
        return;
    }
    const std::shared_ptr<const engine::Material> look = engine::Resources::load<engine::Material>(path);
    for (const auto& ref : clothes)
        if (engine::MeshRenderer* r = ref.get()) r->material = look;
}
