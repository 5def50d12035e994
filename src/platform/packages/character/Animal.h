#pragma once
#include <string>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"

namespace engine {

class Weapon;

// A non-player animal. Its name is its object's name, without the "(Clone)" that copies of a
// template carry ("Rabbit", "Stag", "Wolf"). It dies when its health runs out; its object is
// removed corpseSeconds later.
class Animal : public Behaviour {
public:
    static constexpr TypeName<Animal> kTypeName{"Animal"};

    float maxHealth = 100;
    float corpseSeconds = 3;

    // The object's name without a trailing "(Clone)".
    std::string name() const;
    float health() const;
    bool isDead() const { return dead_; }

    // Takes `amount` of health (a negative amount changes nothing); at 0 the animal dies, killed
    // by the player when `byPlayer`, with `weapon` as the weapon in hand (when nullptr, the one in
    // the player's hand is looked up).
    void damage(float amount, bool byPlayer = true, Weapon* weapon = nullptr);
    // Dies now; a dead animal ignores it. A kill by the player runs the kill handlers with the
    // weapon in the player's hand (nullptr for bare hands).
    void die(bool killedByPlayer, Weapon* weapon = nullptr);

    // The process-wide kill handlers: each animal killed by the player, and the weapon in hand.
    static CallbackList<Animal&, Weapon*>& killHandlers();

private:
    float damageTaken_ = 0;
    bool dead_ = false;
};

}  // namespace engine
