// How far the world reaches. The colliders work in single precision, and a value beyond these would overflow them and
// then trip the library's own checks, which end the program. What lies beyond is ignored.
#pragma once

#include "base/vector.h"

#include <cmath>

namespace vek {

/// For positions, sizes, speeds, forces and gravity, in each axis.
constexpr float PhysicsReach = 1e9f;
constexpr float LongestPhysicsStep = 1000; ///< seconds
constexpr float LightestBody = 1e-6f, HeaviestBody = 1e12f;

inline bool withinReach(float value) {
    return std::abs(value) <= PhysicsReach; // false for what is not a number
}

inline bool withinReach(Vector3 value) {
    return withinReach(value.x) && withinReach(value.y) && withinReach(value.z);
}

} // namespace vek
