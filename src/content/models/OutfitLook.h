#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

struct Material;
struct Texture;

namespace engine {
class MeshRenderer;
}

// Dresses a character model's clothes in the texture of the game's material for the model: when
// the material's texture changes (the outfits switch it at start-up), the clothes' renderers take
// the material "Materials/" + the texture's name. A frame without a change costs one comparison.
class OutfitLook : public engine::Behaviour {
public:
    std::shared_ptr<Material> source;
    std::vector<engine::Ref<engine::MeshRenderer>> clothes;

    // The texture the clothes show now, nullptr before the first frame.
    const Texture* shown() const { return shown_; }

    void start() override { lateUpdate(); }
    void lateUpdate() override;

private:
    const Texture* shown_ = nullptr;
};
