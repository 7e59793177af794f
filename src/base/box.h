#pragma once

#include "base/transform.h"

namespace vek {

/// An axis-aligned box. Its bounds belong to it unless a name says otherwise.
struct Box3 {
    Vector3 min, max;

    bool operator==(const Box3&) const = default;

    void setPoint(Vector3 point) { min = max = point; }
    void extendPoint(Vector3 point);
    void extendBox(const Box3& box);

    bool containsPoint(Vector3 point) const { return min.allLessEqual(point) && max.allGreaterEqual(point); }
    bool containsPointStrict(Vector3 point) const;
    bool intersects(const Box3& box) const { return min.allLessEqual(box.max) && max.allGreaterEqual(box.min); }
    /// As `intersects`, except that a bound that is not a number overlaps everything.
    bool overlaps(const Box3& box) const;

    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    /// One of the eight half-size children. An index outside 0 to 7 counts as 0.
    Box3 octant(int index) const;
    /// The bounds of this box under a transform.
    Box3 transformed(const Transform& transform) const;
};

} // namespace vek
