#pragma once

#include "base/matrix.h"

#include <cstdint>

namespace vek {

/// The placement of something: rows 0 to 2 of the matrix are its axes, row 3 its position.
/// The `rotate` and `scale` operations apply after what the matrix already does, in world space.
class Transform {
public:
    enum Flag : uint8_t {
        OwnAxes = 1, ///< `translate` moves along the transform's own axes
        Scaled = 2,
    };

    Transform() = default;
    explicit Transform(const Matrix4& matrix, uint8_t flags = 0) : matrix_(matrix), flags_(flags) {}

    const Matrix4& matrix() const { return matrix_; }
    void setMatrix(const Matrix4& matrix) { matrix_ = matrix; }
    uint8_t flags() const { return flags_; }
    void setFlags(uint8_t flags) { flags_ = flags; }

    Vector3 xAxis() const { return matrix_.row(0); }
    Vector3 yAxis() const { return matrix_.row(1); }
    Vector3 zAxis() const { return matrix_.row(2); }
    Vector3 position() const { return matrix_.row(3); }
    void setAxis(int index, Vector3 axis) { matrix_.setRow(index, axis); }
    void setPosition(Vector3 position) { matrix_.setRow(3, position); }

    void setIdentity() { *this = {}; }
    void transpose() { matrix_ = matrix_.transposed(); }
    void invert() { matrix_ = matrix_.inverse(); }
    void multiply(const Transform& other) { matrix_ = matrix_ * other.matrix_; }
    void scale(Vector3 factors);
    void translateWorld(Vector3 offset) { setPosition(position() + offset); }
    void translate(Vector3 offset) { translateWorld(flags_ & OwnAxes ? transformNormal(offset) : offset); }

    /// About an axis through the origin, so the position turns too.
    void rotateAxis(float angle, Vector3 axis);
    /// About an axis through the own position.
    void rotateAxisInPlace(float angle, Vector3 axis);
    /// Replaces the axes and keeps the position.
    void setRotationAxis(float angle, Vector3 axis);
    void rotateYawPitchRoll(float yaw, float pitch, float roll);
    void rotateYawPitchRollInPlace(float yaw, float pitch, float roll);
    void setYawPitchRoll(float yaw, float pitch, float roll);
    void setYawPitchRollNoPosition(float yaw, float pitch, float roll);

    /// Becomes the view matrix of an eye at the own position.
    void lookAt(Vector3 target, Vector3 up) { matrix_ = Matrix4::lookAt(position(), target, up); }
    void setShadow(Vector4 light, Vector4 plane) { matrix_ = Matrix4::shadow(light, plane); }
    void setReflect(Vector4 plane) { matrix_ = Matrix4::reflection(plane); }

    Vector3 transformPoint(Vector3 point) const { return matrix_.transformPoint(point); }
    Vector3 transformNormal(Vector3 direction) const { return matrix_.transformNormal(direction); }
    /// `other` applied first, then this; with the flags of `other`.
    Transform product(const Transform& other) const { return Transform(other.matrix_ * matrix_, other.flags_); }
    /// Compares the bytes of the matrices, and not the flags.
    bool operator==(const Transform& other) const { return matrix_ == other.matrix_; }

private:
    void turnInPlace(const Matrix4& rotation);
    void replaceAxes(Matrix4 axes);

    Matrix4 matrix_;
    uint8_t flags_ = 0;
};

} // namespace vek
