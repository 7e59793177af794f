#pragma once

#include "world/sphere.h"

#include <array>

namespace vek {

/// The volume that a camera sees. What only touches it from outside does not intersect it.
class Frustum {
public:
    explicit Frustum(const Matrix4& viewProjection);

    bool intersectsSphere(const Sphere& sphere) const;
    bool intersectsBox(const Box3& box) const;

private:
    struct Plane {
        Vector3 normal; ///< of unit length, pointing inwards
        float offset = 0;

        float distance(Vector3 point) const { return normal.dot(point) + offset; }
    };

    std::array<Plane, 6> planes_;
};

} // namespace vek
