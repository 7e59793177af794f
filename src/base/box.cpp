#include "base/box.h"

namespace vek {

void Box3::extendPoint(Vector3 point) {
    for (int axis = 0; axis < 3; ++axis) {
        if (point[axis] > max[axis]) max[axis] = point[axis];
        if (point[axis] < min[axis]) min[axis] = point[axis];
    }
}

void Box3::extendBox(const Box3& box) {
    extendPoint(box.max);
    extendPoint(box.min);
}

bool Box3::containsPointStrict(Vector3 point) const {
    for (int axis = 0; axis < 3; ++axis)
        if (!(min[axis] < point[axis] && point[axis] < max[axis])) return false;
    return true;
}

bool Box3::overlaps(const Box3& box) const {
    for (int axis = 0; axis < 3; ++axis)
        if (max[axis] < box.min[axis] || box.max[axis] < min[axis]) return false;
    return true;
}

Box3 Box3::octant(int index) const {
    static constexpr bool HighHalf[8][3] = {{1, 1, 1}, {0, 0, 0}, {0, 1, 1}, {1, 0, 1},
                                            {1, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const bool* high = HighHalf[index >= 0 && index < 8 ? index : 0];
    const Vector3 middle = center();
    Box3 child = *this;
    for (int axis = 0; axis < 3; ++axis) (high[axis] ? child.min : child.max)[axis] = middle[axis];
    return child;
}

Box3 Box3::transformed(const Transform& transform) const {
    Box3 bounds;
    bounds.setPoint(transform.transformPoint(min));
    const Vector3 extent = size();
    for (int row = 0; row < 3; ++row) {
        const Vector3 edge = transform.matrix().row(row) * extent[row];
        for (int axis = 0; axis < 3; ++axis) (edge[axis] < 0 ? bounds.min : bounds.max)[axis] += edge[axis];
    }
    return bounds;
}

} // namespace vek
