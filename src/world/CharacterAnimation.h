#pragma once
#include <string>

#include "gameplay/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class PlayerMovement;
class Vitals;
class Weapon;
class WeaponManager;
}  // namespace engine

// The player character's animation states.
namespace character_states {
// Base states, chosen by how the player moves.
inline const std::string Idle = "Idle", Walk = "Walk", Run = "Run", Swim = "Swim", Fall = "Fall";
// Timed states: a swing of each tool, bare hands' punch, the weapon switch and a flinch when hurt.
inline const std::string Chop = "Chop", Pick = "Pick", Stab = "Stab", Shoot = "Shoot", Punch = "Punch",
                         TakeOut = "TakeOut", Hurt = "Hurt";
// The hit state a swing of `weapon` plays ("Punch" for bare hands, nullptr).
const std::string& hitFor(const engine::Weapon* weapon);
}  // namespace character_states

// Drives a character model's Animator from the player: the base state follows the movement
// (standing, walking, running above `runSpeed`, swimming, in the air), each swing of the weapon
// manager plays the hit state of the weapon swung, a weapon switch plays "TakeOut" and damage
// taken plays "Hurt". It also measures the distance walked, the phase of the walk cycle.
class CharacterAnimation : public engine::Behaviour {
public:
    static constexpr engine::TypeName<CharacterAnimation> kTypeName{"CharacterAnimation"};

    engine::Ref<Animator> animator;
    engine::Ref<engine::PlayerMovement> movement;
    engine::Ref<engine::WeaponManager> weapons;
    engine::Ref<engine::Vitals> vitals;
    // Speeds over the ground, units per second, from which the player counts as walking, running.
    float walkSpeed = 0.3f;
    float runSpeed = 6.75f;

    // The distance walked over the ground so far.
    float stride() const { return stride_; }
    // The speed over the ground in the last frame that moved time on.
    float groundSpeed() const { return speed_; }

    // Declares the timed states and their lengths on the animator.
    static void declareStates(Animator& animator);

    void start() override;
    void lateUpdate() override;

private:
    float stride_ = 0;
    float speed_ = 0;
    int swingsSeen_ = 0;
    int slotSeen_ = 0;
    float healthSeen_ = 0;
};
