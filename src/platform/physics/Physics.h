#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Collider;

// Whether a query sees trigger colliders.
enum class TriggerQuery { Ignore, Collide };

// The nearest collider a ray met: where, and how far along the ray.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{};
    float distance = 0;
};

// Queries and settings of the physics of the running engine. The physics step itself runs in the
// engine's physics phase of every frame, once a collider or rigid body has been enabled: bodies
// move, then trigger contacts are compared with the previous frame and reported.
class Physics {
public:
    // The nearest enabled collider of an active object that the ray from `origin` along
    // `direction` meets within `maxDistance`; nullopt when none (or when `direction` is zero).
    static std::optional<RaycastHit> raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                             TriggerQuery triggers = TriggerQuery::Ignore);
    // Every collider the ray meets within `maxDistance`, nearest first.
    static std::vector<RaycastHit> raycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                              TriggerQuery triggers = TriggerQuery::Ignore);
    // The enabled colliders of active objects that touch the sphere, in the order they were enabled.
    static std::vector<Collider*> overlapSphere(Vector3 center, float radius,
                                                TriggerQuery triggers = TriggerQuery::Ignore);

    // Acceleration of every body that uses gravity; (0, -9.81, 0) until set. Process-wide.
    static Vector3 gravity();
    static void setGravity(Vector3 g);
    // Height of the ground under (x, z); non-kinematic bodies do not sink below it. Empty (the
    // default) means no ground. Process-wide.
    static void setGroundHeight(std::function<float(float x, float z)> height);
    // The ground height under (x, z), nullopt when no ground is set.
    static std::optional<float> groundHeight(float x, float z);
};

}  // namespace engine
