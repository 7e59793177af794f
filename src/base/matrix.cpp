/*
 * Builds and combines matrices, partly by hand and partly through GLM. Both sides keep the same
 * sixteen floats in the same order, so a conversion is a bit copy, and only the operands of a
 * product have to change places.
 */
#include "base/matrix.h"

#include <bit>
#include <cstring>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

namespace vek {

namespace {

// Rows for row vectors lie in memory exactly as GLM's columns for column vectors.
glm::mat4 toGlm(const Matrix4& matrix) {
    return std::bit_cast<glm::mat4>(matrix);
}

Matrix4 fromGlm(const glm::mat4& matrix) {
    return std::bit_cast<Matrix4>(matrix);
}

// Divides d along with the normal, so the plane stays where it is: (0, 2, 0, 4) becomes (0, 1, 0,
// 2). A zero normal gives all zeros, which turns a reflection into the identity.
glm::vec4 normalizedPlane(Vector4 plane) {
    const float length = plane.xyz().length();
    return length > 0 ? std::bit_cast<glm::vec4>(plane) / length : glm::vec4(0);
}

} // namespace

Matrix4 Matrix4::scaling(Vector3 factors) {
    Matrix4 matrix;
    for (int axis = 0; axis < 3; ++axis) matrix.m[axis][axis] = factors[axis];
    return matrix;
}

Matrix4 Matrix4::translation(Vector3 offset) {
    Matrix4 matrix;
    matrix.setRow(3, offset);
    return matrix;
}

Matrix4 Matrix4::rotationAxis(float angle, Vector3 axis) {
    const Vector3 n = axis.normalized();
    const float sine = std::sin(angle), cosine = std::cos(angle);
    Matrix4 matrix;
    for (int i = 0; i < 3; ++i) {
        const Vector3 unit = matrix.row(i);
        // Row i still holds its unit axis here, since earlier passes wrote only their own rows. A
        // quarter turn about z takes the x axis to (0, 1, 0).
        matrix.setRow(i, unit * cosine + crossVector3(n, unit) * sine + n * (n[i] * (1 - cosine)));
    }
    return matrix;
}

Matrix4 Matrix4::rotationYawPitchRoll(float yaw, float pitch, float roll) {
    return rotationAxis(roll, {0, 0, 1}) * rotationAxis(pitch, {1, 0, 0}) * rotationAxis(yaw, {0, 1, 0});
}

Matrix4 Matrix4::lookAt(Vector3 eye, Vector3 target, Vector3 up) {
    const Vector3 z = (target - eye).normalized();
    const Vector3 x = crossVector3(up, z).normalized();
    const Vector3 y = crossVector3(z, x);
    Matrix4 matrix;
    for (int i = 0; i < 3; ++i) matrix.setRow(i, {x[i], y[i], z[i]});
    // With the eye's axes in the columns, this row brings the eye itself to the origin.
    matrix.setRow(3, {-x.dot(eye), -y.dot(eye), -z.dot(eye)});
    return matrix;
}

Matrix4 Matrix4::perspective(float verticalFieldOfView, float aspect, float near, float far) {
    const float scale = 1 / std::tan(verticalFieldOfView / 2), depth = far / (far - near);
    // The 1 copies z into w for the later division. With near 1 and far 101, depth is 1.01: z = 1
    // gives 0 / 1, and z = 101 gives 101 / 101.
    return {{{scale / aspect, 0, 0, 0}, {0, scale, 0, 0}, {0, 0, depth, 1}, {0, 0, -near * depth, 0}}};
}

Matrix4 Matrix4::orthographic(float width, float height, float near, float far) {
    return fromGlm(glm::orthoLH_ZO(-width / 2, width / 2, -height / 2, height / 2, near, far));
}

Matrix4 Matrix4::reflection(Vector4 plane) {
    const glm::vec4 p = normalizedPlane(plane);
    return fromGlm(glm::mat4(1) - 2.f * glm::outerProduct(glm::vec4(p.x, p.y, p.z, 0), p));
}

Matrix4 Matrix4::shadow(Vector4 light, Vector4 plane) {
    const glm::vec4 p = normalizedPlane(plane), l = std::bit_cast<glm::vec4>(light);
    // A point on the plane has a zero product with p, so it is only scaled by dot(p, l), which the
    // division by w undoes.
    return fromGlm(glm::mat4(glm::dot(p, l)) - glm::outerProduct(l, p));
}

Matrix4 Matrix4::operator*(const Matrix4& other) const {
    // GLM applies the right factor first, so this matrix goes there.
    return fromGlm(toGlm(other) * toGlm(*this));
}

bool Matrix4::operator==(const Matrix4& other) const {
    return std::memcmp(m, other.m, sizeof m) == 0;
}

Matrix4 Matrix4::transposed() const {
    return fromGlm(glm::transpose(toGlm(*this)));
}

Matrix4 Matrix4::inverse() const {
    return hasInverse() ? fromGlm(glm::inverse(toGlm(*this))) : *this;
}

bool Matrix4::hasInverse() const {
    // A determinant of 0, or one so small that its reciprocal overflows, gives infinity and counts
    // as having no inverse.
    return std::isfinite(1 / glm::determinant(toGlm(*this)));
}

Vector4 Matrix4::transform(Vector4 v) const {
    return std::bit_cast<Vector4>(toGlm(*this) * std::bit_cast<glm::vec4>(v));
}

} // namespace vek
