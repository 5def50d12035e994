#pragma once
#include <array>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine

// The living fire of a campfire: tongues of flame that lick up and sway, embers that rise from the
// logs and fade, and a glow on the ground that breathes with them. It lives on the campfire's fire
// object, which the campfire shows while it burns; a fire that is out costs nothing.
class CampfireFlames : public engine::Behaviour {
public:
    static constexpr engine::TypeName<CampfireFlames> kTypeName{"CampfireFlames"};

    static constexpr int kFlames = 4;
    static constexpr int kEmbers = 8;

    // Gives `fire` its flames, embers and glow, and the behaviour that moves them.
    static CampfireFlames* light(engine::GameObject& fire);

    // The height of flame `i` as a share of its full height, after the last frame.
    float flameHeight(int i) const { return heights_[static_cast<size_t>(i)]; }
    // How far ember `i` has risen, 0 (at the logs) to 1 (gone), after the last frame.
    float emberRise(int i) const { return rises_[static_cast<size_t>(i)]; }

    void update() override;

private:
    std::array<engine::Transform*, kFlames> flames_{};
    std::array<engine::Transform*, kEmbers> embers_{};
    std::array<engine::MeshRenderer*, kFlames> flameLooks_{};
    std::array<engine::MeshRenderer*, kEmbers> emberLooks_{};
    engine::MeshRenderer* glow_ = nullptr;
    std::array<float, kFlames> heights_{};
    std::array<float, kEmbers> rises_{};
};
