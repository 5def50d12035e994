#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

struct Material;
struct Texture;

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// Dresses a character's clothes in the texture of the game's material for the character: when
// the material's texture changes (the outfits switch it at start-up), the clothes' renderers take
// the material "Materials/" + the texture's name. With several sources (the first-person arms
// follow whichever character model is on show) the first whose model is active counts; a source
// without a model always counts. A frame without a change costs a comparison or two.
class OutfitLook : public engine::Behaviour {
public:
    static constexpr engine::TypeName<OutfitLook> kTypeName{"OutfitLook"};

    struct Source {
        engine::Ref<engine::GameObject> model;
        std::shared_ptr<Material> material;
    };
    std::vector<Source> sources;
    std::vector<engine::Ref<engine::MeshRenderer>> clothes;

    // The texture the clothes show now, nullptr before the first frame.
    const Texture* shown() const { return shown_.get(); }

    void start() override { lateUpdate(); }
    void lateUpdate() override;

private:
    const Material* current() const;

    std::shared_ptr<const Texture> shown_;  // held, so that no later texture can take its address
};
