/*
 * Provides small value types for pixel and float geometry, all zero by default. Arithmetic returns
 * new values, while `setLength`, `normalize` and `+=` change the vector in place. Lengths come
 * from `dot` through `lengthSquared`, which spares the square root where only a comparison is
 * needed.
 */
#pragma once

#include <cmath>

namespace vek {

/// A width and a height in pixels.
struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

/// A position or a distance in pixels.
struct Point {
    int x = 0, y = 0;

    constexpr Point operator-(Point p) const { return {x - p.x, y - p.y}; }
    bool operator==(const Point&) const = default;
};

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    // Multiplies by the reciprocal, so the last bit can differ from dividing each component.
    constexpr Vector2 operator/(float divisor) const { return *this * (1 / divisor); }
    // Compares values exactly: 0 equals -0, unlike in the bytewise `Matrix4` comparison, and a NaN
    // equals nothing.
    bool operator==(const Vector2&) const = default;

    constexpr float dot(Vector2 v) const { return x * v.x + y * v.y; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    // Needs a length other than 0, as it divides by it. Setting (3, 4) to 10 uses the factor 2 and
    // gives (6, 8).
    void setLength(float target) { *this = *this * (target / length()); }
    /// The zero vector stays zero.
    void normalize() {
        if (const float size = length(); size > 0) *this = {x / size, y / size};
    }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return *this * (1 / divisor); }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    // An index other than 0 and 1 means z; there is no range check.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    bool operator==(const Vector3&) const = default;

    constexpr float dot(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    /// `v` x this: the argument is the left operand. `crossVector3` has the usual order.
    constexpr Vector3 cross(Vector3 v) const { return {v.y * z - v.z * y, v.z * x - v.x * z, v.x * y - v.y * x}; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    void setLength(float target) { *this = *this * (target / length()); }
    /// The zero vector stays zero.
    Vector3 normalized() const {
        const float size = length();
        // A length that is not a number fails the test too, so such a vector becomes zero, whereas
        // `Vector2::normalize` leaves its vector as it was.
        return size > 0 ? Vector3{x / size, y / size, z / size} : Vector3{};
    }
    void normalize() { *this = normalized(); }

    // Not a total order: of (1, 5, 0) and (2, 3, 0) neither is less or greater, so a false result
    // here does not imply `allGreaterEqual`.
    constexpr bool allLessEqual(Vector3 v) const { return x <= v.x && y <= v.y && z <= v.z; }
    constexpr bool allGreaterEqual(Vector3 v) const { return v.allLessEqual(*this); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

constexpr Vector3 crossVector3(Vector3 a, Vector3 b) {
    // Swaps the operands to give a x b: (1, 0, 0) and (0, 1, 0) make (0, 0, 1).
    return b.cross(a);
}

/// A homogeneous point, or a plane (a, b, c, d).
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    // Drops w without dividing by it; for a plane this is the normal.
    constexpr Vector3 xyz() const { return {x, y, z}; }
    bool operator==(const Vector4&) const = default;
};

} // namespace vek
