#pragma once
#include <cstdint>
#include <optional>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/packages/character/Animal.h"
#include "platform/physics/Mover.h"

namespace engine {

class Animal;
class GameObject;

// How an animal lives on the island: it wanders about its home, within `wanderRadius`, at
// `walkSpeed`, resting now and then; when the player comes within `fleeDistance` it runs away at
// `fleeSpeed` for up to `fleeSeconds`, then rests, tired, for `restSeconds`. It keeps to dry
// ground (Physics::groundHeight above `waterLevel`) and stays within twice its wander radius of
// home. A dead animal (Animal) stands still, and so does one farther than `activeDistance` from
// the player. Its choices come from a generator seeded by where it
// was placed, so the same island moves the same way on every run.
class AnimalMotion : public Mover {
public:
    static constexpr TypeName<AnimalMotion> kTypeName{"AnimalMotion"};

    enum class Mode { Resting, Wandering, Fleeing, Tired };

    float walkSpeed = 1.2f;
    float fleeSpeed = 5;
    float fleeDistance = 6;
    float fleeSeconds = 3;
    float restSeconds = 2.5f;
    float wanderRadius = 8;
    float waterLevel = 0;
    // Beyond this distance from the player the animal stands still, unseen, costing nothing.
    float activeDistance = 70;
    // The player; the object tagged "Player" when none is set at start.
    Ref<GameObject> threat;

    Mode mode() const { return mode_; }
    Vector3 home() const { return home_; }
    // The distance walked so far: the phase of the walk cycle.
    float stride() const { return stride_; }
    // Speed of the last frame, units per second.
    float speed() const { return speed_; }

    void start() override;
    void update() override;

private:
    float next();
    void pickWanderGoal();
    bool dry(Vector3 p) const;
    // Whether ground of that height (none: off the terrain) is dry land.
    bool dry(std::optional<float> ground) const;

    Mode mode_ = Mode::Resting;
    Vector3 home_{};
    Vector3 goal_{};
    float timer_ = 0;
    float stride_ = 0;
    float speed_ = 0;
    uint32_t state_ = 1;
    Ref<Animal> animal_;
};

}  // namespace engine
