/*
 * Each frame picks the Animator's base state from the animal's life and motion, then poses the
 * body and legs directly. Death outranks movement, and fleeing outranks walking. Without a motion
 * or an animator nothing happens.
 */
#include "content/models/AnimalGait.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/packages/character/Animal.h"
#include "platform/packages/character/AnimalMotion.h"

namespace as = animal_states;

// A leg that is not found stays null, and update skips it.
void AnimalGait::start() {
    for (int i = 0; i < 4; ++i) legs_[i] = transform().find("Leg" + std::to_string(i));
}

void AnimalGait::update() {
    const engine::AnimalMotion* m = motion.get();
    Animator* a = animator.get();
    if (!m || !a) return;
    const engine::Animal* body = animal.get();
    const bool dead = body && body->isDead();
    const bool moving = !dead && m->speed() > 0;
    a->setBaseState(dead                                                         ? as::Dead
                    : moving && m->mode() == engine::AnimalMotion::Mode::Fleeing ? as::Run
                    : moving                                                     ? as::Walk
                                                                                 : as::Idle);
    if (dead) {
        if (roll_ >= 90) return;
        // The roll follows the time in the state: 0.225 s of 0.45 gives 45 degrees.
        roll_ = std::min(90.0f, 90 * a->stateTime() / kRollSeconds);
        transform().setLocalEulerAngles({0, 0, roll_});
    }
    const bool running = a->currentState() == as::Run;
    swing_ = moving ? std::sin(m->stride() * (running ? 4.0f : 6.0f)) * (running ? 45.0f : 30.0f) : 0;
    // The first frame without swing still writes the legs straight; later ones return here until
    // the animal moves again.
    if (swing_ == 0 && still_) return;
    still_ = swing_ == 0;
    // The front left and back right legs swing one way, the other two the other.
    const engine::Quaternion one = engine::Quaternion::euler(swing_, 0, 0);
    const engine::Quaternion other = engine::Quaternion::euler(-swing_, 0, 0);
    for (int i = 0; i < 4; ++i)
        if (legs_[i]) legs_[i]->setLocalRotation(i % 3 == 0 ? one : other);
}
