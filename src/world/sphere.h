#pragma once

#include "base/box.h"

namespace vek {

struct Sphere {
    Vector3 centre;
    float radius = 0;

    static Sphere around(const Box3& box) { return {box.center(), box.size().length() / 2}; }

    /// Touching counts.
    bool overlaps(const Sphere& other) const { return (centre - other.centre).length() <= radius + other.radius; }
    /// An estimate that errs towards true: the box stands in as the sphere around it.
    bool overlapsBox(const Box3& box) const { return overlaps(around(box)); }
    Box3 box() const { return {centre - Vector3{radius, radius, radius}, centre + Vector3{radius, radius, radius}}; }
};

} // namespace vek
