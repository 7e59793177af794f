// Conversions of numbers that come from scripts and files, and may be anything.
#pragma once

#include <cstdint>
#include <limits>

namespace vek {

constexpr float Pi = 3.14159265358979323846f;

/// Truncates toward zero. What does not fit, and what is not a number, gives the smallest integer.
constexpr int truncateToInt(double value) {
    return value > -2147483649.0 && value < 2147483648.0 ? int(value) : std::numeric_limits<int>::min();
}

/// The low 32 bits of the truncated value, so that bit patterns may be written signed or unsigned. 0 when absurd.
constexpr uint32_t truncateToBits(double value) {
    return value > -9e18 && value < 9e18 ? uint32_t(int64_t(value)) : 0;
}

/// Holds a value within 0 to 1. What is not a number gives 0.
template <class Real> constexpr Real clampToUnit(Real value) {
    return value > 1 ? 1 : value > 0 ? value : 0;
}

/// The next value of the program's generator, from 0 to 32,767. The sequence is the same in every run.
int random15();

/// A random factor. It only reaches half of the unit range, and existing content is tuned to that.
inline float randomHalfUnit() {
    return float(random15()) / 65535.f;
}

} // namespace vek
