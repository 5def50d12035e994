#pragma once
#include <string>

#include "gameplay/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Animal;
class AnimalMotion;
class Transform;
}  // namespace engine

// The animals' animation states.
namespace animal_states {
inline const std::string Idle = "Idle", Walk = "Walk", Run = "Run", Dead = "Dead";
}

// An animal's gait, on its body (whose children "Leg0".."Leg3" are the legs): the animal's
// Animator plays "Idle" while it stands, "Walk" while it wanders, "Run" while it flees and "Dead"
// once killed; the legs swing with the distance walked, wider and quicker at a run, and a dead
// animal rolls over onto its side. A standing animal costs no transform writes.
class AnimalGait : public engine::Behaviour {
public:
    static constexpr engine::TypeName<AnimalGait> kTypeName{"AnimalGait"};

    static constexpr float kRollSeconds = 0.45f;

    engine::Ref<engine::AnimalMotion> motion;
    engine::Ref<engine::Animal> animal;
    engine::Ref<Animator> animator;

    // The legs' swing in degrees after the last frame (front left; the others follow from it).
    float legSwing() const { return swing_; }
    // How far the body has rolled over, in degrees.
    float roll() const { return roll_; }

    void start() override;
    void update() override;

private:
    engine::Transform* legs_[4] = {};
    float swing_ = 0;
    float roll_ = 0;
    bool still_ = false;
};
