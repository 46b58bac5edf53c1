#pragma once

#include "engine/core/Math.h"

namespace engine {

// A 4 x 4 matrix stored column by column, the layout OpenGL reads.
struct Matrix4x4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    // The point transformed with the perspective divide.
    Vector3 MultiplyPoint(Vector3 p) const;

    // Translation, then rotation, then scale, applied right to left to a local point.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Perspective projection onto OpenGL's clip space (camera looks along -z).
    static Matrix4x4 Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane);
    // World to OpenGL eye space for a camera standing at position with the given rotation. The
    // world is left-handed (x right, y up, z forward), eye space right-handed, so z flips.
    static Matrix4x4 View(Vector3 position, Quaternion rotation);
};

} // namespace engine
