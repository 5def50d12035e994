#pragma once
#include <cstdint>
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Physics.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// The colliders, bodies and trigger contacts of one engine, and its physics step (used by the
// physics classes; game code goes through Physics, Collider and Rigidbody).
class PhysicsWorld {
public:
    // The world of the current engine; the first call adds its step to the engine's physics phase.
    static PhysicsWorld& current();

    // Adds a collider or body to the world (again after each enable; a member is kept once).
    void add(Collider* collider);
    void add(Rigidbody* body);
    // Drops the contacts of a collider that is going away, without reports.
    void forget(const Collider* collider);

    // Moves the bodies by the frame's game time, then reports trigger contacts that began or ended.
    void step();

    // Colliders that take part now (enabled, on an active object that is not being destroyed), in
    // the order they joined.
    std::vector<Collider*> liveColliders(TriggerQuery triggers) const;

private:
    template <class T>
    struct Member {
        Ref<T> ref;
        uint64_t id;
    };
    struct Contact {
        Ref<Collider> a, b;
    };
    using PairKey = std::pair<uint64_t, uint64_t>;

    void moveBodies();
    void reportTriggers();

    std::vector<Member<Collider>> colliders_;
    std::vector<Member<Rigidbody>> bodies_;
    std::unordered_set<uint64_t> memberIds_;
    std::map<PairKey, Contact> contacts_;
};

}  // namespace engine
