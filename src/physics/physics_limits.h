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
/// Bodies heaped in one place touch in pairs that grow with the square of their number, and each contact costs the
/// solver memory and time: past this many in one pass, the pairs still to come are not collided.
constexpr int MostContactsInPass = 1 << 16;

inline bool withinReach(float value) {
    return std::abs(value) <= PhysicsReach; // false for what is not a number
}

inline bool withinReach(Vector3 value) {
    return withinReach(value.x) && withinReach(value.y) && withinReach(value.z);
}

} // namespace vek
