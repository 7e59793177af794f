#pragma once

#include "base/vector.h"

namespace vek {

/// A 4 x 4 matrix for row vectors in a left-handed space: `a * b` applies `a` first. A new one is the identity.
/// Angles are radians; projections map depth to the range 0 to 1.
struct Matrix4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4 scaling(Vector3 factors);
    static Matrix4 translation(Vector3 offset);
    static Matrix4 rotationAxis(float angle, Vector3 axis);
    /// Roll about z first, then pitch about x, then yaw about y.
    static Matrix4 rotationYawPitchRoll(float yaw, float pitch, float roll);
    /// A view matrix: the inverse of the eye's placement.
    static Matrix4 lookAt(Vector3 eye, Vector3 target, Vector3 up);
    static Matrix4 perspective(float verticalFieldOfView, float aspect, float near, float far);
    static Matrix4 orthographic(float width, float height, float near, float far);
    static Matrix4 reflection(Vector4 plane);
    /// Flattens onto the plane, away from the light (w = 0: a direction).
    static Matrix4 shadow(Vector4 light, Vector4 plane);

    Matrix4 operator*(const Matrix4& other) const;
    /// Compares the bytes, so that 0 and -0 differ.
    bool operator==(const Matrix4& other) const;
    Matrix4 transposed() const;
    /// A matrix that has no inverse comes back unchanged.
    Matrix4 inverse() const;
    bool hasInverse() const;

    Vector3 row(int index) const { return {m[index][0], m[index][1], m[index][2]}; }
    void setRow(int index, Vector3 v) { m[index][0] = v.x, m[index][1] = v.y, m[index][2] = v.z; }

    Vector3 transformNormal(Vector3 v) const { return row(0) * v.x + row(1) * v.y + row(2) * v.z; }
    /// Without the division by w.
    Vector3 transformPoint(Vector3 p) const { return transformNormal(p) + row(3); }
    Vector4 transform(Vector4 v) const;
};

} // namespace vek
