/*
 * Turns player state into animation by comparing it with what was seen last frame. Movement picks
 * the base state continuously, while swings, slot changes and health drops are detected as
 * differences from the stored `Seen` values and start timed states. start() must run first,
 * because it declares those timed states and takes the first readings.
 */
#include "world/CharacterAnimation.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponManager.h"

namespace character_states {

const std::string& hitFor(const engine::Weapon* weapon) {
    if (!weapon) return Punch;
    const std::string& name = weapon->name();
    if (name == "Axe") return Chop;
    if (name == "PickAxe") return Pick;
    if (name == "Bow") return Shoot;
    // Any other weapon name stabs, so a new tool needs a line here to get its own swing.
    return Stab;
}

}  // namespace character_states

namespace cs = character_states;

void CharacterAnimation::declareStates(Animator& animator) {
    struct Length {
        const std::string& state;
        float seconds;
    };
    for (const Length& l :
         {Length{cs::Chop, 0.6f}, Length{cs::Pick, 0.6f}, Length{cs::Stab, 0.35f}, Length{cs::Shoot, 0.7f},
          Length{cs::Punch, 0.35f}, Length{cs::TakeOut, 0.6f}, Length{cs::Hurt, 0.3f}})
        animator.addTimedState(l.state, l.seconds);
}

void CharacterAnimation::start() {
    if (Animator* a = animator.get()) {
        declareStates(*a);
        a->setBaseState(cs::Idle);
    }
    if (engine::WeaponManager* w = weapons.get()) {
        // Taking the current values as already seen keeps the first frame from playing a swing or
        // switch that happened earlier.
        swingsSeen_ = w->swingCount();
        slotSeen_ = w->currentSlot();
    }
    if (engine::Vitals* v = vitals.get()) healthSeen_ = v->health();
}

void CharacterAnimation::lateUpdate() {
    Animator* a = animator.get();
    if (!a) return;
    const float dt = engine::Time::deltaTime();
    // A frame with no elapsed time is skipped, as the speeds divide by `dt`; the last speed and
    // base state stay.
    if (engine::PlayerMovement* m = movement.get(); m && dt > 0) {
        const engine::Vector3 motion = m->lastMotion();
        const float ground = std::hypot(motion.x, motion.z);
        stride_ += ground;
        speed_ = ground / dt;
        // Needs more than 2 units per second of vertical speed, so brief loss of ground contact
        // does not flash the fall pose: at 0.02 s a drop of 0.05 counts, 0.03 does not.
        const bool airborne = !m->isGrounded() && !m->isSwimming() && std::fabs(motion.y) / dt > 2;
        static const std::string kSpeed = "Speed";
        a->setFloat(kSpeed, speed_);
        a->setBaseState(m->isSwimming()       ? cs::Swim
                        : airborne            ? cs::Fall
                        : speed_ >= runSpeed  ? cs::Run
                        : speed_ >= walkSpeed ? cs::Walk
                                              : cs::Idle);
    }
    if (engine::WeaponManager* w = weapons.get()) {
        if (w->swingCount() != swingsSeen_) {
            swingsSeen_ = w->swingCount();
            // A swing wins over a slot change in the same frame. `slotSeen_` is left alone then,
            // so the switch still plays on the next frame without a new swing.
            a->play(cs::hitFor(w->lastSwingWeapon()));
        } else if (w->currentSlot() != slotSeen_) {
            slotSeen_ = w->currentSlot();
            a->play(cs::TakeOut);
        }
    }
    if (engine::Vitals* v = vitals.get()) {
        const float health = v->health();
        if (health < healthSeen_ && !a->isPlayingTimed()) a->play(cs::Hurt);
        // Updated even when the flinch was held back by a running timed state, so that damage is
        // dropped rather than replayed later.
        healthSeen_ = health;
    }
}
