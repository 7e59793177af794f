#include "physics/physics_pose.h"

#include "physics/physics_limits.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vek {
namespace {

/// An axis in double precision, in which no square of a float overflows or vanishes.
struct Axis {
    double x = 0, y = 0, z = 0;

    Axis operator-(Axis a) const { return {x - a.x, y - a.y, z - a.z}; }
    Axis operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    double dot(Axis a) const { return x * a.x + y * a.y + z * a.z; }
    double length() const { return std::sqrt(dot(*this)); }
    Axis cross(Axis a) const { return {y * a.z - z * a.y, z * a.x - x * a.z, x * a.y - y * a.x}; }
    double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

/// A float axis carries rounding of about 1e-7 of the longest: what is shorter than this share of the longest, or
/// stands no further than this from a longer one, says nothing of a direction.
constexpr double Rounding = 1e-5;

/// What of `axis` stands square to the unit axis `from`.
Axis apart(Axis axis, Axis from) {
    return axis - from * from.dot(axis);
}

/// A unit axis square to `axis`, from the world axis that lies furthest from it.
Axis squareTo(Axis axis) {
    const double ax = std::abs(axis.x), ay = std::abs(axis.y), az = std::abs(axis.z);
    const Axis other = ax <= ay && ax <= az ? Axis{1, 0, 0} : ay <= az ? Axis{0, 1, 0} : Axis{0, 0, 1};
    const Axis square = apart(other, axis);
    return square * (1 / square.length());
}

/// The longer of the axes `candidates` that points a way of its own, beside the unit axis `first`, made unit length
/// and square to it; -1 when neither does.
int squareAxis(Axis (&axes)[3], const double (&lengths)[3], int first, std::span<const int> candidates) {
    for (int i : candidates) {
        if (!(lengths[i] > Rounding * lengths[first])) return -1;
        const Axis rest = apart(axes[i], axes[first]);
        const double length = rest.length();
        if (!(length > Rounding * lengths[i])) continue;
        // Once more, for what the first pass left of `first` when little was left of the axis.
        const Axis square = apart(rest * (1 / length), axes[first]);
        axes[i] = square * (1 / square.length());
        return i;
    }
    return -1;
}

/// The axes of a rotation, from whatever the two longest axes that point their own way still say: a node scaled flat
/// along one axis or two keeps the directions of the others, and one scaled to nothing turns as the world does. The
/// third axis is the product of the other two, so the rotation is exact to double precision, and never mirrored: a
/// mirroring scale would leave a reflection, which no body can take.
void orthonormalize(Axis (&axes)[3]) {
    double lengths[3];
    int order[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) lengths[i] = axes[i].length();
    std::ranges::stable_sort(order, [&](int a, int b) { return lengths[a] > lengths[b]; });
    const int first = order[0];
    if (!(lengths[first] > 0)) {
        axes[0] = {1, 0, 0}, axes[1] = {0, 1, 0}, axes[2] = {0, 0, 1};
        return;
    }
    axes[first] = axes[first] * (1 / lengths[first]);
    int second = squareAxis(axes, lengths, first, std::span(order).subspan(1));
    if (second < 0) {
        second = (first + 1) % 3;
        axes[second] = squareTo(axes[first]);
    }
    const int third = 3 - first - second;
    axes[third] = second == (first + 1) % 3 ? axes[first].cross(axes[second]) : axes[second].cross(axes[first]);
}

} // namespace

std::optional<OdePose> odePose(const Transform& transform) {
    const Vector3 position = transform.position();
    const Vector3 rows[3] = {transform.xAxis(), transform.yAxis(), transform.zAxis()};
    if (!withinReach(position) || !rows[0].isFinite() || !rows[1].isFinite() || !rows[2].isFinite())
        return std::nullopt;
    Axis axes[3];
    for (int i = 0; i < 3; ++i) axes[i] = {rows[i].x, rows[i].y, rows[i].z};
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
