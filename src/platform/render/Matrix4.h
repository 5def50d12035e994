#pragma once
#include "platform/core/Math.h"

namespace engine {

// A 4x4 matrix, column-major (m[column * 4 + row]), as OpenGL takes it.
struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Matrix4 identity() { return {}; }
    // Scale, then rotate, then move.
    static Matrix4 trs(Vector3 position, Quaternion rotation, Vector3 scale);
    // A perspective projection for this engine's view space (looking along +z, left-handed) into
    // OpenGL clip space; fovY in degrees.
    static Matrix4 perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    // The view matrix of an eye at `position` turned by `rotation` (world to view space).
    static Matrix4 view(Vector3 position, Quaternion rotation);

    // An orthographic projection of the box [left, right] x [bottom, top] x [near, far] of view
    // space into OpenGL clip space.
    static Matrix4 orthographic(float left, float right, float bottom, float top, float nearPlane,
                                float farPlane);
    // The view matrix of an eye at `position` looking along `forward` (unit length) with `up` as
    // near to upwards as it can be.
    static Matrix4 lookAlong(Vector3 position, Vector3 forward, Vector3 up);

    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }
    Matrix4 operator*(const Matrix4& o) const;
    Vector3 transformPoint(Vector3 p) const;
    // The point after the full projection: x, y, z divided by w (w returned through `wOut`).
    Vector3 project(Vector3 p, float* wOut = nullptr) const;
};

// The six planes of a view volume, each facing inwards (a point is inside when
// dot(normal, p) + d >= 0 for all six).
struct Frustum {
    struct Plane {
        Vector3 normal;
        float d = 0;
    };
    Plane planes[6];

    // The frustum of a view-projection matrix.
    static Frustum fromMatrix(const Matrix4& viewProjection);
    // False only when the sphere lies wholly outside one plane.
    bool intersectsSphere(Vector3 center, float radius) const;
};

}  // namespace engine
