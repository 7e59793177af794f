/*
 * Finds where a segment meets a node, with a cheap sphere test and an exact test of the mesh's
 * faces. The exact test moves the segment into the mesh's space and keeps the nearest hit.
 */
#include "world/segment.h"

#include "render/mesh.h"
#include "world/mesh_placeholder.h"

#include <algorithm>

namespace vek {
namespace {

/// Faces count as this much larger, so that a segment cannot slip through the edge between two of them.
constexpr float EdgeTolerance = 1e-4f;

// Solves start + distance * vector = a + u * edge1 + v * edge2. For the triangle (0,0,0), (1,0,0),
// (0,1,0), a start of (0.25, 0.25, -2) and a vector of (0,0,1), the determinant is -1, u and v are
// 0.25 and the distance is 2. Either sign of the determinant will do, so both sides count. Zero
// means a parallel segment or a face without area.
std::optional<float> segmentHitsTriangle(const Segment& segment, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 edge1 = b - a, edge2 = c - a, offset = segment.start - a;
    const Vector3 across2 = crossVector3(segment.vector, edge2), across1 = crossVector3(offset, edge1);
    const float determinant = edge1.dot(across2);
    if (determinant == 0) return std::nullopt;
    const float u = offset.dot(across2) / determinant, v = segment.vector.dot(across1) / determinant;
    const float distance = edge2.dot(across1) / determinant;
    const bool hits = u >= -EdgeTolerance && v >= -EdgeTolerance && u + v <= 1 + EdgeTolerance && distance >= 0;
    return hits ? std::optional(distance) : std::nullopt;
}

} // namespace

bool segmentMeetsSphere(const Segment& segment, const Sphere& sphere) {
    const Vector3 toCentre = sphere.centre - segment.start;
    // A sphere behind the start is measured from the start itself. The vector must not have zero
    // length.
    const float nearest = std::max(toCentre.dot(segment.vector) / segment.vector.lengthSquared(), 0.f);
    return (toCentre - segment.vector * nearest).length() <= sphere.radius;
}

std::optional<float> segmentHitsMesh(const Segment& segment, const MeshPlaceholder& node) {
    if (!node.mesh()) return std::nullopt;
    const Matrix4 toObject = node.worldTransform().matrix().inverse();
    // The vector is not normalised after the transform, so a distance found here holds in world
    // space too, even for a scaled node.
    const Segment local{toObject.transformPoint(segment.start), toObject.transformNormal(segment.vector)};
    const auto positions = node.mesh()->positions();
    std::optional<float> nearest;
    // Three indices make a face, so their number must be a multiple of three.
    for (auto face = node.mesh()->indices(); !face.empty(); face = face.subspan(3)) {
        const auto distance = segmentHitsTriangle(local, positions[face[0]], positions[face[1]], positions[face[2]]);
        if (distance && (!nearest || distance < nearest)) nearest = distance;
    }
    return nearest;
}

} // namespace vek
