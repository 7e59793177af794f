/*
 * Finds the point nearest the sphere's centre, never behind the segment's start, and compares its
 * distance with the radius.
 */
#include "world/sphere.h"

#include <algorithm>

namespace vek {

bool segmentMeetsSphere(const Segment& segment, const Sphere& sphere) {
    const Vector3 toCentre = sphere.centre - segment.start;
    const float nearest = std::max(toCentre.dot(segment.vector) / segment.vector.lengthSquared(), 0.f);
    return (toCentre - segment.vector * nearest).length() <= sphere.radius;
}

} // namespace vek
