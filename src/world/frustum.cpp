/*
 * Derives six inward planes from a view-projection matrix and tests shapes against each in turn. A
 * shape is rejected as soon as one plane has it wholly outside, so true means that no single plane
 * excludes it.
 */
#include "world/frustum.h"

#include <algorithm>

namespace vek {

Frustum::Frustum(const Matrix4& viewProjection) {
    // Points are row vectors, so clip coordinates come from the columns; transposing makes them
    // available as rows.
    const Matrix4 columns = viewProjection.transposed();
    auto plane = planes_.begin();
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.f, 1.f}) {
            const Vector3 normal = columns.row(3) + columns.row(axis) * side;
            // Dividing normal and offset by this length turns plane distances into world units,
            // which the comparison with a sphere's radius needs.
            const float length = normal.length();
            *plane++ = {normal / length, (columns.m[3][3] + columns.m[axis][3] * side) / length};
        }
}

bool Frustum::intersectsSphere(const Sphere& sphere) const {
    return std::ranges::none_of(planes_,
                                [&](const Plane& plane) { return plane.distance(sphere.centre) <= -sphere.radius; });
}

bool Frustum::intersectsBox(const Box3& box) const {
    return std::ranges::none_of(planes_, [&](const Plane& plane) {
        Vector3 innermost;
        // Picks the corner farthest along the normal: for a normal of (1, -1, 0) that is max x and
        // min y. If even this corner is not inside, no other is.
        for (int axis = 0; axis < 3; ++axis) innermost[axis] = plane.normal[axis] > 0 ? box.max[axis] : box.min[axis];
        return plane.distance(innermost) <= 0;
    });
}

} // namespace vek
