#pragma once
#include <optional>

#include "platform/core/Math.h"

namespace engine {

class Collider;

// A collider's volume in world space, with its axis-aligned bounds.
struct WorldShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Sphere;
    Vector3 center{};                                                         // box, sphere
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // box: its unit axes
    Vector3 half{};                                                           // box: half extents
    Vector3 a{}, b{};                                                         // capsule: its core segment
    float radius = 0;                                                         // sphere, capsule
    Vector3 boundsMin{}, boundsMax{};

    static WorldShape sphere(Vector3 center, float radius);
    static WorldShape box(Vector3 center, Quaternion rotation, Vector3 half);
    static WorldShape capsule(Vector3 a, Vector3 b, float radius);
};

// The world-space volume of `collider` under its object's position, rotation and scale.
WorldShape worldShapeOf(const Collider& collider);

// True when the two volumes touch or overlap.
bool shapesOverlap(const WorldShape& s, const WorldShape& t);

// Distance along the ray (`direction` of unit length) at which it first meets the volume, 0 when
// `origin` is inside; nullopt when it misses within `maxDistance`.
std::optional<float> rayDistance(const WorldShape& shape, Vector3 origin, Vector3 direction,
                                 float maxDistance);

}  // namespace engine
