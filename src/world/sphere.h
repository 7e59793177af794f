#pragma once

#include "base/box.h"

namespace vek {

/// Reaches from `start` to `start + vector`.
struct Segment {
    Vector3 start, vector;
};

struct Sphere {
    Vector3 centre;
    float radius = 0;

    /// Touching counts.
    bool overlaps(const Sphere& other) const { return (centre - other.centre).length() <= radius + other.radius; }
    /// An estimate that errs towards true: the box stands in as the sphere around it.
    bool overlapsBox(const Box3& box) const { return overlaps({box.center(), box.size().length() / 2}); }
    Box3 box() const { return {centre - Vector3{radius, radius, radius}, centre + Vector3{radius, radius, radius}}; }
};

/// The segment counts as going on beyond its end.
bool segmentMeetsSphere(const Segment& segment, const Sphere& sphere);

} // namespace vek
