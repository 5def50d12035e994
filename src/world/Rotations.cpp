/*
 * Quaternion helpers for aiming and gradual turning. lookRotation builds three perpendicular axes
 * and converts them to a quaternion, and rotateTowards measures the remaining angle before
 * interpolating. Inputs are normalized on the way, with the identity standing in for a quaternion
 * of almost no length.
 */
#include "world/Rotations.h"

#include <algorithm>
#include <cmath>

using engine::Quaternion;
using engine::Vector3;

namespace rotations {

namespace {

constexpr float kDegrees = 180.0f / 3.14159265358979f;

float dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

Quaternion normalized(Quaternion q) {
    const float m = std::sqrt(dot(q, q));
    return m > 1e-9f ? Quaternion{q.x / m, q.y / m, q.z / m, q.w / m} : Quaternion{};
}

// The rotation of the orthonormal frame with the given right, up and forward axes.
Quaternion fromAxes(Vector3 x, Vector3 y, Vector3 z) {
    // Each branch divides by a value built from the largest usable diagonal term, keeping s away
    // from 0. Identity axes give trace 3, s = 4 and w = 1.
    const float trace = x.x + y.y + z.z;
    Quaternion q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1) * 2;
        q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, s / 4};
    } else if (x.x > y.y && x.x > z.z) {
        const float s = std::sqrt(1 + x.x - y.y - z.z) * 2;
        q = {s / 4, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    } else if (y.y > z.z) {
        const float s = std::sqrt(1 + y.y - x.x - z.z) * 2;
        q = {(y.x + x.y) / s, s / 4, (z.y + y.z) / s, (z.x - x.z) / s};
    } else {
        const float s = std::sqrt(1 + z.z - x.x - y.y) * 2;
        q = {(z.x + x.z) / s, (z.y + y.z) / s, s / 4, (x.y - y.x) / s};
    }
    return normalized(q);
}

}  // namespace

Quaternion lookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.normalized();
    if (z == Vector3{}) return {};
    Vector3 x = Vector3::cross(up, z).normalized();
    // A forward axis parallel to up leaves no right axis, so another reference is crossed instead;
    // straight up has z.x = 0 and takes right().
    if (x == Vector3{})
        x = Vector3::cross(std::fabs(z.x) < 0.9f ? Vector3::right() : Vector3::up(), z).normalized();
    const Vector3 y = Vector3::cross(z, x);
    return fromAxes(x, y, z);
}

float angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from
    // pushing acos out of its domain.
    const float d = std::min(std::fabs(dot(normalized(a), normalized(b))), 1.0f);
    return 2 * std::acos(d) * kDegrees;
}

float angle(Vector3 a, Vector3 b) {
    const float m = a.magnitude() * b.magnitude();
    if (m < 1e-12f) return 0;
    return std::acos(std::clamp(Vector3::dot(a, b) / m, -1.0f, 1.0f)) * kDegrees;
}

Quaternion rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    from = normalized(from);
    to = normalized(to);
    const float total = angle(from, to);
    // Rotations measured as equal leave here, before the division by s below.
    if (total <= 1e-4f || maxDegrees >= total) return to;
    if (maxDegrees <= 0) return from;
    // A 30 degree limit on a 90 degree gap gives t = 1/3.
    const float t = maxDegrees / total;
    // Spherical interpolation along the shorter way.
    float d = dot(from, to);
    if (d < 0) to = {-to.x, -to.y, -to.z, -to.w}, d = -d;
    const float theta = std::acos(std::min(d, 1.0f));
    const float s = std::sin(theta);
    const float a = std::sin((1 - t) * theta) / s, b = std::sin(t * theta) / s;
    return normalized(
        {from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b});
}

}  // namespace rotations
