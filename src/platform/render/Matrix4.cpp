/*
 * Builds the matrices that carry points from object to world to view to clip space, and the planes
 * that cull against the result. Matrices act on column vectors, so a combined one is written
 * projection * view * world and the rightmost factor applies first. The projections map depth to
 * -1 at the near plane and +1 at the far one. Frustum::fromMatrix reads its planes straight out of
 * such a product, and intersectsSphere then tests in the space that product starts from.
 */
#include "platform/render/Matrix4.h"

#include <array>
#include <cmath>

namespace engine {

Matrix4 Matrix4::trs(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 r;
    // The columns of the upper 3x3 are the object's axes, scaled first and then rotated; scaling
    // after the rotation would shear a turned object.
    Vector3 axes[3] = {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0},
                       rotation * Vector3{0, 0, scale.z}};
    for (int c = 0; c < 3; ++c) {
        r.m[c * 4 + 0] = axes[c].x;
        r.m[c * 4 + 1] = axes[c].y;
        r.m[c * 4 + 2] = axes[c].z;
        r.m[c * 4 + 3] = 0;
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    r.m[15] = 1;
    return r;
}

Matrix4 Matrix4::perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    // Dividing by 360 rather than 180 halves the angle while turning it into radians: 90 degrees
    // gives tan(45 degrees) = 1, so f = 1.
    float f = 1.0f / std::tan(fovYDegrees * 3.14159265358979f / 360.0f);
    Matrix4 p;
    for (float& v : p.m) v = 0;
    // View space looks along +z, so depth grows with z (clip w = z).
    p.at(0, 0) = f / aspect;
    p.at(1, 1) = f;
    // With near 1 and far 3 the two depth terms are 2 and -3: z = 1 gives -1 / 1 = -1, z = 3 gives
    // 3 / 3 = 1. The planes must differ, or this divides by zero.
    p.at(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    p.at(2, 3) = -2 * farPlane * nearPlane / (farPlane - nearPlane);
    p.at(3, 2) = 1;
    return p;
}

Matrix4 Matrix4::view(Vector3 position, Quaternion rotation) {
    Quaternion inv = rotation.inverse();
    Matrix4 v = trs(Vector3{}, inv, Vector3::one());
    // The inverse moves first and turns second, so the translation has to be the turned, negated
    // position.
    Vector3 t = inv * (-position);
    v.m[12] = t.x;
    v.m[13] = t.y;
    v.m[14] = t.z;
    return v;
}

Matrix4 Matrix4::orthographic(float left, float right, float bottom, float top, float nearPlane,
                              float farPlane) {
    // Starts as the identity, whose last row keeps w at 1; only scale and offset are filled in.
    Matrix4 o;
    o.at(0, 0) = 2 / (right - left);
    o.at(1, 1) = 2 / (top - bottom);
    o.at(2, 2) = 2 / (farPlane - nearPlane);
    o.at(0, 3) = -(right + left) / (right - left);
    o.at(1, 3) = -(top + bottom) / (top - bottom);
    o.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return o;
}

Matrix4 Matrix4::lookAlong(Vector3 position, Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    Vector3 r = Vector3::cross(up, f).normalized();
    // Looking straight along `up` leaves no sideways direction, so the world's forward axis stands
    // in for `up`.
    if (r == Vector3{}) r = Vector3::cross(Vector3::forward(), f).normalized();
    Vector3 u = Vector3::cross(f, r);
    Matrix4 v;
    const Vector3 axes[3] = {r, u, f};
    for (int row = 0; row < 3; ++row) {
        v.at(row, 0) = axes[row].x;
        v.at(row, 1) = axes[row].y;
        v.at(row, 2) = axes[row].z;
        v.at(row, 3) = -Vector3::dot(axes[row], position);
    }
    return v;
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, c);
            r.at(row, c) = s;
        }
    return r;
}

Vector3 Matrix4::transformPoint(Vector3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

Vector3 Matrix4::project(Vector3 p, float* wOut) const {
    Vector3 v = transformPoint(p);
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    if (wOut) *wOut = w;
    // A point with w near zero has no finite projection and comes back as the zero vector. Behind
    // a perspective eye w is negative and the divide mirrors the point, so callers need `wOut` to
    // tell.
    float inv = std::fabs(w) > 1e-9f ? 1.0f / w : 0.0f;
    return v * inv;
}

Frustum Frustum::fromMatrix(const Matrix4& vp) {
    Frustum f;
    auto row = [&](int r) {
        return std::array<float, 4>{vp.at(r, 0), vp.at(r, 1), vp.at(r, 2), vp.at(r, 3)};
    };
    auto r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const std::array<float, 4>* rows[3] = {&r0, &r1, &r2};
    for (int i = 0; i < 3; ++i)
        for (int s = 0; s < 2; ++s) {
            const auto& r = *rows[i];
            // Clip space keeps -w <= x <= w, which gives the planes row3 + row0 and row3 - row0; y
            // and z follow the same way.
            float sign = s == 0 ? 1.0f : -1.0f;
            Vector3 n{r3[0] + sign * r[0], r3[1] + sign * r[1], r3[2] + sign * r[2]};
            float d = r3[3] + sign * r[3];
            float len = n.magnitude();
            // Unit normals make dot(normal, p) + d a true distance, which the sphere test compares
            // with a radius.
            if (len > 1e-9f) n = n / len, d /= len;
            f.planes[i * 2 + s] = {n, d};
        }
    return f;
}

// Errs towards drawing: a sphere past a corner of the volume can be outside it without lying
// wholly behind one plane.
bool Frustum::intersectsSphere(Vector3 center, float radius) const {
    for (const Plane& p : planes)
        if (Vector3::dot(p.normal, center) + p.d < -radius) return false;
    return true;
}

}  // namespace engine
