/*
 * Turns colliders into spheres, boxes and capsules in world space and answers overlap and ray
 * questions about them. worldShapeOf reads the transform and calls one of the factories, which
 * also fills the bounds. shapesOverlap compares those bounds first and only then runs the exact
 * test for the pair of kinds, while rayDistance goes straight to the ray test of its kind. Nothing
 * is kept between calls, so a WorldShape is a snapshot that has to be built again once its object
 * moves.
 */
#include "platform/physics/Shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace engine {
namespace {

// Against a squared length this means a length of 0.001; rayBox and rayCapsule also hold it
// against plain lengths.
constexpr float kEpsilon = 1e-6f;

float lengthSquared(Vector3 v) {
    return Vector3::dot(v, v);
}

Vector3 minOf(Vector3 p, Vector3 q) {
    return {std::min(p.x, q.x), std::min(p.y, q.y), std::min(p.z, q.z)};
}
Vector3 maxOf(Vector3 p, Vector3 q) {
    return {std::max(p.x, q.x), std::max(p.y, q.y), std::max(p.z, q.z)};
}
Vector3 absOf(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
float component(Vector3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}
Vector3 unitAxis(int i) {
    return i == 0 ? Vector3::right() : (i == 1 ? Vector3::up() : Vector3::forward());
}

// Clamps the offset from the centre along each box axis, so a point inside the box comes back as
// itself. The clamp needs h >= 0, which WorldShape::box ensures by storing absolute half extents.
Vector3 closestOnBox(const WorldShape& box, Vector3 p) {
    Vector3 d = p - box.center;
    Vector3 q = box.center;
    for (int i = 0; i < 3; ++i) {
        float h = component(box.half, i);
        q += box.axes[i] * std::clamp(Vector3::dot(d, box.axes[i]), -h, h);
    }
    return q;
}

Vector3 closestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float len2 = lengthSquared(ab);
    // A capsule no taller than its diameter has a core of zero length; returning its end avoids
    // dividing by zero.
    if (len2 <= kEpsilon) return a;
    return a + ab * std::clamp(Vector3::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Squared distance between segments p1q1 and p2q2.
float segmentDistanceSquared(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = lengthSquared(d1), e = lengthSquared(d2), f = Vector3::dot(d2, r);
    float s = 0, t = 0;
    // Segments of near-zero length are treated as points, since a or e would otherwise be a zero
    // divisor below.
    if (a <= kEpsilon && e <= kEpsilon) return lengthSquared(r);
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Vector3::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Vector3::dot(d1, d2), denom = a * e - b * b;
            // Parallel segments make denom vanish and have no single nearest pair, so s starts at
            // 0 and t is worked out from it.
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When the nearest point lies past an end of the second segment, t is pinned to that
            // end and s is solved again for it; keeping the old s would give too large a distance.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return lengthSquared((p1 + d1 * s) - (p2 + d2 * t));
}

float pointBoxDistanceSquared(const WorldShape& box, Vector3 p) {
    return lengthSquared(p - closestOnBox(box, p));
}

// The distance to a box is convex along a segment, so a ternary search finds its minimum.
float segmentBoxDistanceSquared(const WorldShape& box, Vector3 a, Vector3 b) {
    // Each round drops a third of the interval, so it shrinks from 1 to below 1e-5 in about 29
    // rounds; the cap of 60 only guards against rounding.
    float lo = 0, hi = 1;
    auto at = [&](float t) { return pointBoxDistanceSquared(box, a + (b - a) * t); };
    for (int i = 0; i < 60 && hi - lo > 1e-5f; ++i) {
        float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (at(m1) < at(m2))
            hi = m2;
        else
            lo = m1;
    }
    // The segment's own ends are measured too, which keeps a minimum at an end exact.
    return std::min({at(lo), at(hi), at(0), at(1)});
}

// Separating axis test: two boxes are apart exactly when some face normal or cross product of two
// edges has a gap between their projections. That makes 6 + 9 = 15 axes, and the first gap found
// ends the search.
bool boxesOverlap(const WorldShape& s, const WorldShape& t) {
    Vector3 between = t.center - s.center;
    auto separated = [&](Vector3 axis) {
        float len2 = lengthSquared(axis);
        // Parallel edges give a cross product near zero, which has no direction to test; the face
        // normals cover that case.
        if (len2 <= kEpsilon) return false;
        axis = axis / std::sqrt(len2);
        float rs = 0, rt = 0;
        for (int i = 0; i < 3; ++i) {
            rs += std::fabs(Vector3::dot(s.axes[i], axis)) * component(s.half, i);
            rt += std::fabs(Vector3::dot(t.axes[i], axis)) * component(t.half, i);
        }
        // The small slack lets boxes that just touch count as overlapping despite rounding.
        return std::fabs(Vector3::dot(between, axis)) > rs + rt + 1e-5f;
    };
    for (int i = 0; i < 3; ++i)
        if (separated(s.axes[i]) || separated(t.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::cross(s.axes[i], t.axes[j]))) return false;
    return true;
}

// Solves the quadratic for a unit direction d. With the centre 5 ahead and r = 1, b = -5, cc = 24
// and disc = 1, so the hit is at 5 - 1 = 4.
std::optional<float> raySphere(Vector3 c, float r, Vector3 o, Vector3 d) {
    Vector3 m = o - c;
    float b = Vector3::dot(m, d), cc = lengthSquared(m) - r * r;
    if (cc <= 0) return 0.0f;
    // The origin is outside here, so a ray heading away from the centre cannot hit.
    if (b > 0) return std::nullopt;
    float disc = b * b - cc;
    if (disc < 0) return std::nullopt;
    return -b - std::sqrt(disc);
}

// Narrows the range [tmin, tmax] by the pair of faces on each axis. For half extent 1 and an
// origin 5 before the centre, one axis gives 4 to 6. As tmin starts at 0, an origin inside returns
// 0.
std::optional<float> rayBox(const WorldShape& box, Vector3 o, Vector3 d, float maxDistance) {
    float tmin = 0, tmax = maxDistance;
    Vector3 rel = o - box.center;
    for (int i = 0; i < 3; ++i) {
        float p = Vector3::dot(rel, box.axes[i]), dir = Vector3::dot(d, box.axes[i]);
        float h = component(box.half, i);
        // A ray parallel to these faces would divide by about zero; it misses if it starts outside
        // them, otherwise this axis sets no limit.
        if (std::fabs(dir) < kEpsilon) {
            if (std::fabs(p) > h) return std::nullopt;
            continue;
        }
        float t1 = (-h - p) / dir, t2 = (h - p) / dir;
        // A negative dir meets the far face first, so entry and exit trade places.
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return std::nullopt;
    }
    return tmin;
}

// Takes the nearest hit among the two end spheres and the cylinder between them. The cylinder is
// solved with the parts of ray and offset that are perpendicular to the core.
std::optional<float> rayCapsule(const WorldShape& cap, Vector3 o, Vector3 d) {
    std::optional<float> best;
    auto consider = [&](std::optional<float> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    consider(raySphere(cap.a, cap.radius, o, d));
    consider(raySphere(cap.b, cap.radius, o, d));
    Vector3 axis = cap.b - cap.a;
    float length = axis.magnitude();
    if (length <= kEpsilon) return best;
    Vector3 u = axis / length, m = o - cap.a;
    Vector3 dp = d - u * Vector3::dot(d, u), mp = m - u * Vector3::dot(m, u);
    float qa = lengthSquared(dp), qb = 2 * Vector3::dot(mp, dp),
          qc = lengthSquared(mp) - cap.radius * cap.radius;
    float along = Vector3::dot(m, u);
    if (qc <= 0 && along >= 0 && along <= length) return 0.0f;
    // Parallel to the core, the ray can enter only through an end sphere, which is already
    // considered.
    if (qa <= kEpsilon) return best;
    float disc = qb * qb - 4 * qa * qc;
    if (disc < 0) return best;
    float t = (-qb - std::sqrt(disc)) / (2 * qa);
    if (t >= 0) {
        // The quadratic describes an endless cylinder, so a hit counts only between the core's
        // ends.
        float s = Vector3::dot(m + d * t, u);
        if (s >= 0 && s <= length) consider(t);
    }
    return best;
}

}  // namespace

WorldShape WorldShape::sphere(Vector3 center, float radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = radius;
    Vector3 r{radius, radius, radius};
    s.boundsMin = center - r;
    s.boundsMax = center + r;
    return s;
}

WorldShape WorldShape::box(Vector3 center, Quaternion rotation, Vector3 half) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.half = absOf(half);
    Vector3 extent{};
    for (int i = 0; i < 3; ++i) {
        s.axes[i] = rotation * unitAxis(i);
        // Adding the absolute axis parts gives the tightest bounds: half extents of 1 turned 45
        // degrees about y reach 0.707 + 0.707 = 1.414 along x.
        extent += absOf(s.axes[i]) * component(s.half, i);
    }
    s.boundsMin = center - extent;
    s.boundsMax = center + extent;
    return s;
}

WorldShape WorldShape::capsule(Vector3 a, Vector3 b, float radius) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = radius;
    Vector3 r{radius, radius, radius};
    s.boundsMin = minOf(a, b) - r;
    s.boundsMax = maxOf(a, b) + r;
    return s;
}

// Scale signs are dropped, so mirrored objects keep positive sizes. A sphere takes the largest
// scale component because it cannot become an ellipsoid, and hull and mesh colliders share the box
// built from their size.
WorldShape worldShapeOf(const Collider& collider) {
    const Transform& t = collider.transform();
    Vector3 scale = absOf(t.lossyScale());
    Quaternion rotation = t.rotation();
    // Most colliders sit on their object's origin, whose world position the transform keeps.
    Vector3 center = collider.center == Vector3{} ? t.position() : t.transformPoint(collider.center);
    switch (collider.shape) {
        case ColliderShape::Sphere:
            return WorldShape::sphere(center, collider.radius * std::max({scale.x, scale.y, scale.z}));
        case ColliderShape::Capsule: {
            int k = std::clamp(collider.direction, 0, 2);
            float across = 0;
            for (int i = 0; i < 3; ++i)
                if (i != k) across = std::max(across, component(scale, i));
            float r = collider.radius * across;
            // The height includes both round ends: height 2 and radius 0.5 at scale 1 leave a half
            // core of 0.5. A height under twice the radius gives 0, which is a sphere.
            float halfCore = std::max(0.0f, collider.height * component(scale, k) * 0.5f - r);
            Vector3 axis = rotation * unitAxis(k);
            return WorldShape::capsule(center - axis * halfCore, center + axis * halfCore, r);
        }
        case ColliderShape::Box:
        case ColliderShape::ConvexHull:
        case ColliderShape::Mesh:
            break;
    }
    return WorldShape::box(center, rotation, collider.size.scaled(scale) * 0.5f);
}

bool shapesOverlap(const WorldShape& s, const WorldShape& t) {
    using Kind = WorldShape::Kind;
    // The comparisons are strict, so bounds that only touch still reach the exact test.
    if (s.boundsMax.x < t.boundsMin.x || t.boundsMax.x < s.boundsMin.x || s.boundsMax.y < t.boundsMin.y ||
        t.boundsMax.y < s.boundsMin.y || s.boundsMax.z < t.boundsMin.z || t.boundsMax.z < s.boundsMin.z)
        return false;
    // Swapping the arguments leaves only pairs with s.kind <= t.kind, so a capsule s implies a
    // capsule t below.
    if (s.kind > t.kind) return shapesOverlap(t, s);  // Box < Sphere < Capsule from here on
    float reach = s.radius + t.radius;
    switch (s.kind) {
        case Kind::Box:
            switch (t.kind) {
                case Kind::Box:
                    return boxesOverlap(s, t);
                case Kind::Sphere:
                    return pointBoxDistanceSquared(s, t.center) <= t.radius * t.radius;
                case Kind::Capsule:
                    return segmentBoxDistanceSquared(s, t.a, t.b) <= t.radius * t.radius;
            }
            break;
        case Kind::Sphere:
            if (t.kind == Kind::Sphere) return lengthSquared(s.center - t.center) <= reach * reach;
            return lengthSquared(s.center - closestOnSegment(t.a, t.b, s.center)) <= reach * reach;
        case Kind::Capsule:
            return segmentDistanceSquared(s.a, s.b, t.a, t.b) <= reach * reach;
    }
    return false;
}

std::optional<float> rayDistance(const WorldShape& shape, Vector3 origin, Vector3 direction,
                                 float maxDistance) {
    std::optional<float> t;
    switch (shape.kind) {
        case WorldShape::Kind::Box:
            t = rayBox(shape, origin, direction, maxDistance);
            break;
        case WorldShape::Kind::Sphere:
            t = raySphere(shape.center, shape.radius, origin, direction);
            break;
        case WorldShape::Kind::Capsule:
            t = rayCapsule(shape, origin, direction);
            break;
    }
    // The sphere and capsule tests take no limit, so their hits are cut to maxDistance here.
    if (t && *t > maxDistance) return std::nullopt;
    return t;
}

}  // namespace engine
