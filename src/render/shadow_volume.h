#pragma once

#include "render/indexed_geometry.h"

#include <optional>

namespace vek {

class Mesh;

/// An edge at which two faces of different normals meet.
struct ShadowEdge {
    uint32_t from, to; ///< vertices, in the winding of `face`
    uint32_t face, neighbour;

    bool operator==(const ShadowEdge&) const = default;
};

/// In the order of a depth-first walk over the faces. Faces are neighbours where their corners have equal positions.
/// Nothing when far more faces meet at its edges than on a surface, where at most two do: the walk looks at four sides
/// for each face, and 65,536 more, but no more than 1,048,576 in all, before it gives up. So there are never more edges
/// than that, and a surface of 262,144 faces keeps all of its own.
std::optional<std::vector<ShadowEdge>> findShadowEdges(const Mesh& mesh);

/// A quad without area along each shadow edge of a mesh, with one face's normal on each side. The extrusion effect
/// pulls the two sides apart where only one of the faces is lit, which is along the silhouette. There are no caps.
/// A mesh with too many edges for one has an empty volume, and standard error names it.
class ShadowVolume {
public:
    explicit ShadowVolume(const Mesh& mesh);

    bool empty() const { return indexCount_ == 0; }
    void draw() const { geometry_.draw(gpu::Primitive::Triangles, 0, indexCount_); }

private:
    IndexedGeometry geometry_;
    int indexCount_ = 0;
};

} // namespace vek
