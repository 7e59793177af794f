/*
 * Changes a placement in three ways. Multiplying on the right by a turn or a scaling moves the
 * position as well, `replaceAxes` keeps the position, and `setYawPitchRollNoPosition` resets it to
 * the origin.
 */
#include "base/transform.h"

namespace vek {

void Transform::scale(Vector3 factors) {
    matrix_ = matrix_ * Matrix4::scaling(factors);
    flags_ |= Scaled;
}

void Transform::rotateAxis(float angle, Vector3 axis) {
    matrix_ = matrix_ * Matrix4::rotationAxis(angle, axis);
}

void Transform::rotateAxisInPlace(float angle, Vector3 axis) {
    turnInPlace(Matrix4::rotationAxis(angle, axis));
}

void Transform::setRotationAxis(float angle, Vector3 axis) {
    replaceAxes(Matrix4::rotationAxis(angle, axis));
}

void Transform::rotateYawPitchRoll(float yaw, float pitch, float roll) {
    matrix_ = matrix_ * Matrix4::rotationYawPitchRoll(yaw, pitch, roll);
}

void Transform::rotateYawPitchRollInPlace(float yaw, float pitch, float roll) {
    turnInPlace(Matrix4::rotationYawPitchRoll(yaw, pitch, roll));
}

void Transform::setYawPitchRoll(float yaw, float pitch, float roll) {
    replaceAxes(Matrix4::rotationYawPitchRoll(yaw, pitch, roll));
}

void Transform::setYawPitchRollNoPosition(float yaw, float pitch, float roll) {
    matrix_ = Matrix4::rotationYawPitchRoll(yaw, pitch, roll);
}

void Transform::turnInPlace(const Matrix4& rotation) {
    // The product has carried the position around the origin; `replaceAxes` puts the old one back.
    replaceAxes(matrix_ * rotation);
}

void Transform::replaceAxes(Matrix4 axes) {
    // Must come before the assignment, because `position()` reads the matrix that is about to be
    // replaced.
    axes.setRow(3, position());
    matrix_ = axes;
}

} // namespace vek
