#include "physics/physics_pose.h"

#include "physics/physics_limits.h"

#include <algorithm>
#include <cmath>

namespace vek {
namespace {

float largestPart(Vector3 v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

/// `v` at unit length, measured so that neither huge nor tiny values overflow or vanish on the way.
Vector3 unit(Vector3 v) {
    v = v / largestPart(v);
    return v / v.length();
}

/// The axes that still have a direction of their own, made unit length and square to each other in order; `kept`
/// says which they are.
int keepLongAxes(Vector3 (&axes)[3], bool (&kept)[3]) {
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const float size = largestPart(axes[i]);
        kept[i] = size > 0;
        if (!kept[i]) continue;
        axes[i] = unit(axes[i]);
        for (int j = 0; j < i; ++j)
            if (kept[j]) axes[i] = axes[i] - axes[j] * axes[j].dot(axes[i]);
        // What is left of an axis that lay along the earlier ones is rounding.
        kept[i] = largestPart(axes[i]) > 1e-4f;
        if (kept[i]) {
            axes[i] = unit(axes[i]);
            ++count;
        }
    }
    return count;
}

/// A unit axis square to `axis`, from the world axis that lies furthest from it.
Vector3 squareTo(Vector3 axis) {
    const Vector3 ax = {std::abs(axis.x), std::abs(axis.y), std::abs(axis.z)};
    const Vector3 other = ax.x <= ax.y && ax.x <= ax.z ? Vector3{1, 0, 0}
                          : ax.y <= ax.z               ? Vector3{0, 1, 0}
                                                       : Vector3{0, 0, 1};
    return unit(other - axis * axis.dot(other));
}

/// A rotation from whatever the axes still say: a node scaled flat along one axis or two keeps the direction of the
/// others, and one scaled to nothing turns as the world does.
void orthonormalize(Vector3 (&axes)[3]) {
    bool kept[3];
    const int count = keepLongAxes(axes, kept);
    if (count == 0) {
        axes[0] = {1, 0, 0};
        axes[1] = {0, 1, 0};
        axes[2] = {0, 0, 1};
        return;
    }
    if (count == 1) {
        const int first = kept[0] ? 0 : kept[1] ? 1 : 2, second = (first + 1) % 3;
        axes[second] = squareTo(axes[first]);
        kept[second] = true;
    }
    for (int i = 0; i < 3; ++i)
        if (!kept[i]) axes[i] = crossVector3(axes[(i + 1) % 3], axes[(i + 2) % 3]);
    // A mirroring scale would leave a reflection, which no body can take.
    if (crossVector3(axes[0], axes[1]).dot(axes[2]) < 0) axes[2] = -axes[2];
}

} // namespace

std::optional<OdePose> odePose(const Transform& transform) {
    const Vector3 position = transform.position();
    Vector3 axes[3] = {transform.xAxis(), transform.yAxis(), transform.zAxis()};
    if (!withinReach(position) || !axes[0].isFinite() || !axes[1].isFinite() || !axes[2].isFinite())
        return std::nullopt;
    orthonormalize(axes);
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
