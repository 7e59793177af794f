#pragma once

#include "world/sphere.h"

#include <optional>

namespace vek {

class MeshPlaceholder;

/// Reaches from `start` to `start + vector`. The tests below let it go on beyond its end.
struct Segment {
    Vector3 start, vector;
};

bool segmentMeetsSphere(const Segment& segment, const Sphere& sphere);

/// Where the segment first hits a face of the node's mesh from either side, in lengths of its vector.
std::optional<float> segmentHitsMesh(const Segment& segment, const MeshPlaceholder& node);

} // namespace vek
