#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/Physics.h"

namespace engine {

class Collider;
class HingeJoint;
class Rigidbody;

// The colliders, bodies, joints and trigger contacts of one engine on a Bullet world, and its
// physics step (used by the physics classes; game code goes through Physics, Collider, Rigidbody
// and HingeJoint).
class PhysicsWorld {
public:
    // The world of the current engine; the first call adds its step to the engine's physics phase.
    static PhysicsWorld& current();
    // The world of the current engine if it has one, else nullptr; creates nothing (for members
    // that leave, which have nothing to leave where no world is).
    static PhysicsWorld* find();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Adds a collider, body or joint to the world (again after each enable; a member is kept once).
    void add(Collider* collider);
    void add(Rigidbody* body);
    void add(HingeJoint* joint);
    // Takes a disabled member out of the world; its contacts end at the next step.
    void remove(Collider* collider);
    void remove(Rigidbody* body);
    void remove(HingeJoint* joint);
    // A mover was switched on or off: which colliders move is worked out again at the next step.
    void moversChanged();
    // Drops the contacts of a collider that is going away, without reports.
    void forget(const Collider* collider);

    // Runs the fixed steps that the frame's game time holds, then reports trigger contacts that
    // began or ended.
    void step();

    // Queries, as Physics describes them.
    void raycastAll(Vector3 origin, Vector3 direction, float maxDistance, TriggerQuery triggers,
                    const Transform* ignore, std::vector<RaycastHit>& hits);
    std::optional<RaycastHit> sphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                         TriggerQuery triggers, const Transform* ignore);
    std::optional<RaycastHit> capsuleCast(Vector3 bottom, float radius, float height, Vector3 direction,
                                          float maxDistance, TriggerQuery triggers, const Transform* ignore);
    std::vector<Collider*> overlapSphere(Vector3 center, float radius, TriggerQuery triggers);

    // The hinge's current turn about its axis, in degrees (0 when it is not in the world).
    float hingeAngle(const HingeJoint* joint) const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// A number that changes with every Physics::setGroundHeight.
uint64_t groundFunctionVersion();
// The height that Physics::setGroundHeight set under (x, z), nullopt when none.
std::optional<float> groundFunctionHeight(float x, float z);

}  // namespace engine
