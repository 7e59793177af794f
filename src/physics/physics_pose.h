// Between the engine's transforms, whose rows are the axes, and the library's rotations for column vectors.
#pragma once

#include "base/transform.h"

#include <ode/ode.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace vek {

struct OdePose {
    dVector3 position;
    dMatrix3 rotation;
};

/// The position and the pure rotation of a transform; nothing when the position is out of reach or an axis is not
/// finite.
std::optional<OdePose> odePose(const Transform& transform);
/// Replaces the transform's position and axes.
void applyOdePose(const dReal* position, const dReal* rotation, Transform& transform);

/// Whether the library's vector (or, with a count of 4, quaternion) holds only numbers.
inline bool isFinite(const dReal* values, int count = 3) {
    return std::all_of(values, values + count, [](dReal value) { return std::isfinite(value); });
}

} // namespace vek
