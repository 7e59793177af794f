#include "physics/physics_pose.h"

#include "physics/physics_limits.h"

#include <cmath>

namespace vek {
namespace {

/// The axes made unit length and square to each other, in order; false when that cannot be done.
bool orthonormalize(Vector3 (&axes)[3]) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < i; ++j) axes[i] = axes[i] - axes[j] * axes[j].dot(axes[i]);
        const float length = axes[i].length();
        if (!(length > 1e-12f) || !std::isfinite(length)) return false;
        axes[i] = axes[i] / length;
    }
    // A mirroring scale would leave a reflection, which no body can take.
    if (crossVector3(axes[0], axes[1]).dot(axes[2]) < 0) axes[2] = -axes[2];
    return true;
}

} // namespace

std::optional<OdePose> odePose(const Transform& transform) {
    const Vector3 position = transform.position();
    Vector3 axes[3] = {transform.xAxis(), transform.yAxis(), transform.zAxis()};
    if (!withinReach(position) || !orthonormalize(axes)) return std::nullopt;
    OdePose pose{{position.x, position.y, position.z, 0}, {}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) pose.rotation[row * 4 + column] = axes[column][row];
    return pose;
}

void applyOdePose(const dReal* position, const dReal* rotation, Transform& transform) {
    for (int axis = 0; axis < 3; ++axis)
        transform.setAxis(axis, {float(rotation[axis]), float(rotation[4 + axis]), float(rotation[8 + axis])});
    transform.setPosition({float(position[0]), float(position[1]), float(position[2])});
}

} // namespace vek
