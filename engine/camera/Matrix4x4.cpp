/*
 * Builds and combines transforms for column vectors: translation sits in column 3, and in a * b
 * the right factor acts first. The builders write only some entries and rely on a default
 * Matrix4x4 being the identity for the rest.
 */
#include "engine/camera/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, column);
            r.at(row, column) = sum;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const float x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    const float y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    const float z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    // TRS and View matrices leave w at 1; a perspective matrix makes it -z, so the divide shrinks
    // distant points. A w of 0 returns the undivided values.
    return w != 0 ? Vector3{x / w, y / w, z / w} : Vector3{x, y, z};
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Each column is where the rotation sends one local axis; scaling whole columns is what makes
    // scale act before rotation.
    const Vector3 axes[3] = {rotation * Vector3{1, 0, 0}, rotation * Vector3{0, 1, 0}, rotation * Vector3{0, 0, 1}};
    const float s[3] = {scale.x, scale.y, scale.z};
    Matrix4x4 r;
    for (int column = 0; column < 3; ++column) {
        r.at(0, column) = axes[column].x * s[column];
        r.at(1, column) = axes[column].y * s[column];
        r.at(2, column) = axes[column].z * s[column];
    }
    r.at(0, 3) = position.x;
    r.at(1, 3) = position.y;
    r.at(2, 3) = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfViewDegrees, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(fieldOfViewDegrees * kDegToRad * 0.5f);
    Matrix4x4 r;
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    // These two entries map the near plane to -1 and the far plane to 1 after the divide. With
    // planes 1 and 3 they are -2 and -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1. The
    // planes must differ.
    r.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    r.at(2, 3) = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    r.at(3, 2) = -1;
    r.at(3, 3) = 0;
    return r;
}

Matrix4x4 Matrix4x4::View(Vector3 position, Quaternion rotation) {
    const Quaternion inverse = rotation.Inverse();
    const Vector3 axes[3] = {inverse * Vector3{1, 0, 0}, inverse * Vector3{0, 1, 0}, inverse * Vector3{0, 0, 1}};
    Matrix4x4 r;
    for (int column = 0; column < 3; ++column) {
        r.at(0, column) = axes[column].x;
        r.at(1, column) = axes[column].y;
        r.at(2, column) = -axes[column].z;
    }
    // Undoing the placement means rotating the negated position as well. Its z is negated like the
    // third row above, so for an unrotated camera at the origin (0, 0, 5) becomes (0, 0, -5).
    const Vector3 t = inverse * (-position);
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = -t.z;
    return r;
}

} // namespace engine
