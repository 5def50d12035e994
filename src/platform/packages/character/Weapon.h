#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

// A weapon or tool the player can hold, on its own object under the weapon manager. Its name is
// its object's name; its object is active exactly while the weapon is in hand.
class Weapon : public Component {
public:
    static constexpr TypeName<Weapon> kTypeName{"Weapon"};

    // Whether the player owns it; only owned weapons can be switched to.
    bool haveWeapon = false;
    float damage = 25;
    // How far in front of the player a hit lands.
    float range = 2.5f;
    // Game time between two swings or shots.
    float cooldown = 0;

    const std::string& name() const { return gameObject()->name(); }
};

}  // namespace engine
