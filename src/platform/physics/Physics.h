#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Collider;
class Transform;
struct HeightField;

// Whether a query sees trigger colliders.
enum class TriggerQuery { Ignore, Collide };

// The nearest collider a ray or a swept sphere met: where, along which surface normal, and how far
// along the way.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{};
    float distance = 0;
    Vector3 normal{};
};

// Queries and settings of the physics of the running engine. The physics step itself runs in the
// engine's physics phase of every frame, once a collider or rigid body has been enabled: bodies
// move in fixed steps of game time, then trigger contacts are compared with the previous frame and
// reported. Queries see every enabled collider of an active object that is not being destroyed,
// where the scene has put it.
class Physics {
public:
    // The nearest collider that the ray from `origin` along `direction` meets within
    // `maxDistance`; nullopt when none (or when `direction` is zero). Colliders of `ignore` and
    // below it are skipped.
    static std::optional<RaycastHit> raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                             TriggerQuery triggers = TriggerQuery::Ignore,
                                             const Transform* ignore = nullptr);
    // Every collider the ray meets within `maxDistance`, nearest first.
    static std::vector<RaycastHit> raycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                              TriggerQuery triggers = TriggerQuery::Ignore,
                                              const Transform* ignore = nullptr);
    // The first collider that a sphere of `radius` moved from `origin` along `direction` touches
    // within `maxDistance` (distance = how far the sphere's centre got); nullopt when none.
    static std::optional<RaycastHit> sphereCast(Vector3 origin, float radius, Vector3 direction,
                                                float maxDistance,
                                                TriggerQuery triggers = TriggerQuery::Ignore,
                                                const Transform* ignore = nullptr);
    // As sphereCast, for an upright capsule of `radius` and total `height` whose lowest point starts
    // at `bottom` (distance = how far it got).
    static std::optional<RaycastHit> capsuleCast(Vector3 bottom, float radius, float height,
                                                 Vector3 direction, float maxDistance,
                                                 TriggerQuery triggers = TriggerQuery::Ignore,
                                                 const Transform* ignore = nullptr);
    // The colliders that touch the sphere, in the order they were enabled.
    static std::vector<Collider*> overlapSphere(Vector3 center, float radius,
                                                TriggerQuery triggers = TriggerQuery::Ignore);

    // Acceleration of every body that uses gravity; (0, -9.81, 0) until set. Process-wide.
    static Vector3 gravity();
    static void setGravity(Vector3 g);
    // Game time of one physics step; 1/60 s until set. A frame runs as many whole steps as its
    // game time holds, carrying the rest over. Process-wide.
    static float fixedTimeStep();
    static void setFixedTimeStep(float seconds);

    // The ground below belongs to the scene being built, else to the running one (a new scene has
    // none); with no engine running, to the process.

    // The height of the water's surface, nullopt (the default) for no water. Bodies that float
    // and whose centre of mass lies below it are held up at the surface.
    static std::optional<float> waterLevel();
    static void setWaterLevel(std::optional<float> level);

    // The terrain of the island: a solid height field that bodies rest on (nullptr: none).
    // The engine's world picks up a change at its next step.
    static void setTerrain(std::shared_ptr<const HeightField> terrain);
    static const std::shared_ptr<const HeightField>& terrain();

    // Height of the ground under (x, z); non-kinematic bodies do not sink below it. Empty (the
    // default) means no ground.
    static void setGroundHeight(std::function<float(float x, float z)> height);
    // The ground under (x, z): the ground height set above where one is set, else the terrain's
    // height, else nullopt (no ground).
    static std::optional<float> groundHeight(float x, float z);
};

}  // namespace engine
