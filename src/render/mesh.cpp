/*
 * Keeps indexed triangles twice, as separate arrays for calculations and as interleaved bytes for
 * the device, and draws them through a material. The room is fixed by create; setData fills what
 * fits into it, and buildSubsets then orders the faces and notes where each subset ends. Drawing
 * with a material goes through drawThrough, and the material calls back into drawPrimitives for
 * each pass. Whether that draws a subset or everything depends on the line mode of the applied
 * material and on whether the counts were lowered since create.
 */
#include "render/mesh.h"

#include "render/material.h"
#include "render/shadow_volume.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace vek {
namespace {

// Copies as much as both sides have and never resizes the destination, so all arrays keep the
// sizes that create gave them.
template <class T> void copyOver(std::span<const T> source, std::vector<T>& destination) {
    std::copy_n(source.begin(), std::min(source.size(), destination.size()), destination.begin());
}

/// Writes the parts of interleaved vertices, one part after the other.
class VertexWriter {
public:
    VertexWriter(Bytes& vertices, size_t stride) : vertices_(vertices), stride_(stride) {}

    // An empty part still moves the offset on, and its old bytes stay. With a normal in the
    // layout, colours given alone land at byte 24, behind two vectors of 12. A part outside the
    // layout takes no room.
    template <class T> void part(bool inLayout, std::span<const T> values) {
        if (!inLayout) return;
        const size_t count = std::min(values.size(), vertices_.size() / stride_);
        for (size_t i = 0; i < count; ++i) std::memcpy(&vertices_[i * stride_ + offset_], &values[i], sizeof(T));
        offset_ += sizeof(T);
    }

private:
    Bytes& vertices_;
    size_t stride_, offset_ = 0;
};

} // namespace

gpu::VertexLayout Mesh::standardLayout(int uvSets) {
    return {.normal = true, .colour = true, .uvSets = uvSets == 1 || uvSets == 2 ? uvSets : 0};
}

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

bool Mesh::create(int64_t vertices, int64_t faces, gpu::VertexLayout layout) {
    // The limits also keep later int arithmetic in range: 8388608 faces have 25165824 indices.
    const bool sensible = vertices >= 0 && vertices <= MaxVertices && faces >= 0 && faces <= MaxFaces;
    vertexCount_ = sensible ? int(vertices) : 0;
    // Faces without vertices could have no valid index, so they are dropped; the call still counts
    // as sensible.
    faceCount_ = vertexCount_ > 0 ? int(faces) : 0;
    layout_ = layout;
    positions_.assign(vertexCount_, {});
    normals_.assign(vertexCount_, {});
    vertices_.assign(positions_.size() * layout.stride(), 0);
    indices_.assign(size_t(faceCount_) * 3, 0);
    // There are no subsets until buildSubsets runs, and until then render draws nothing while
    // materials are applied.
    subsetEnds_.clear();
    hasColours_ = false;
    shadowVolume_.reset();
    collisionTriangles_.reset();
    geometry_.setVertices(vertices_, layout_);
    geometry_.setIndices(indices_);
    return sensible;
}

void Mesh::makeEmpty() {
    create(0, 0, {});
    computeBounds();
}

void Mesh::setData(const Data& data) {
    copyOver(data.positions, positions_);
    copyOver(data.normals, normals_);
    // Later calls without colours do not clear this; create does.
    hasColours_ |= !data.colours.empty();

    VertexWriter writer(vertices_, layout_.stride());
    writer.part(true, data.positions);
    writer.part(layout_.normal, data.normals);
    writer.part(layout_.colour, data.colours);
    writer.part(layout_.uvSets > 0, data.uv0);
    writer.part(layout_.uvSets > 1, data.uv1);
    geometry_.setVertices(vertices_, layout_);

    // One index out of range rejects the whole list, and the old indices stay.
    if (!data.indices.empty() && holdsVertices(data.indices)) {
        copyOver(data.indices, indices_);
        geometry_.setIndices(indices_);
    }
    // A shadow volume that came out empty is dropped, so that the next buildShadowVolume tries
    // again with the new data.
    if (shadowVolume_ && shadowVolume_->empty()) shadowVolume_.reset();
}

bool Mesh::holdsVertices(std::span<const uint32_t> indices) const {
    // Measured against all the room and not vertexCount_, so indices stay valid when
    // setVertexCount lowers the count. An empty list passes.
    return std::ranges::all_of(indices, [&](uint32_t index) { return index < positions_.size(); });
}

void Mesh::buildSubsets(std::span<const int32_t> attributeIds) {
    const size_t faces = indices_.size() / 3;
    // A list of ids whose length differs from the number of faces is ignored, and the mesh becomes
    // one subset.
    if (faces > 0 && attributeIds.size() == faces) sortFaces(attributeIds);
    else subsetEnds_ = {int(faces)};
    computeBounds();
}

void Mesh::sortFaces(std::span<const int32_t> attributeIds) {
    // Faces that are in order already, as those of most files are, need no copies of the size of the mesh.
    const std::vector<int32_t> reordered =
        std::ranges::is_sorted(attributeIds) ? std::vector<int32_t>() : reorderFaces(attributeIds);
    // The span now looks into reordered, which therefore has to live until the end of the
    // function.
    if (!reordered.empty()) attributeIds = reordered;
    subsetEnds_.clear();
    // Ids 2, 0, 0, 5 arrive here as 0, 0, 2, 5 and give the ends 2, 3 and 4. Subsets are numbered
    // by rank, so id 5 is subset 2.
    for (size_t i = 0; i < attributeIds.size(); ++i)
        if (i + 1 == attributeIds.size() || attributeIds[i + 1] != attributeIds[i]) subsetEnds_.push_back(int(i + 1));
}

std::vector<int32_t> Mesh::reorderFaces(std::span<const int32_t> attributeIds) {
    std::vector<size_t> order(attributeIds.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so faces with the same id keep their order.
    std::ranges::stable_sort(order, {}, [&](size_t face) { return attributeIds[face]; });
    const std::vector<uint32_t> unsorted = indices_;
    std::vector<int32_t> reordered(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        // Reads from the copy, because indices_ is being overwritten in place.
        std::copy_n(&unsorted[order[i] * 3], 3, &indices_[i * 3]);
        reordered[i] = attributeIds[order[i]];
    }
    geometry_.setIndices(indices_);
    return reordered;
}

void Mesh::colourFromMaterial(const Material& material) {
    // The temporary vector lives until setData returns, which is as long as the span needs it.
    setData({.colours = std::vector<Argb>(positions_.size(), material.diffuseColour().argb())});
}

void Mesh::setVertexCount(int count) {
    vertexCount_ = std::clamp(count, 0, int(positions_.size()));
}

void Mesh::setFaceCount(int count) {
    faceCount_ = std::clamp(count, 0, int(indices_.size() / 3));
}

std::vector<Vector3> Mesh::faceNormals() const {
    std::vector<Vector3> normals(faceCount_);
    for (size_t face = 0; face < normals.size(); ++face) {
        const auto corner = [&](size_t k) { return positions_[indices_[face * 3 + k]]; };
        // The second edge runs from corner 2 to corner 1, which flips the usual normal: corners
        // (0,0,0), (1,0,0), (0,1,0) give (0,0,-1).
        normals[face] = crossVector3(corner(1) - corner(0), corner(1) - corner(2)).normalized();
    }
    return normals;
}

void Mesh::computeBounds() {
    const auto used = positions().first(vertexCount_);
    // The centre is the mean of the vertices in use, not the middle of the box, and the radius
    // reaches the farthest of them. With none in use, all three shrink to the origin.
    centre_ = used.empty() ? Vector3{} : std::accumulate(used.begin(), used.end(), Vector3{}) / float(used.size());
    radius_ = 0;
    box_.setPoint(centre_);
    for (Vector3 position : used) {
        radius_ = std::max(radius_, (position - centre_).length());
        box_.extendPoint(position);
    }
}

void Mesh::render(Material& material) {
    if (!materialsApplied) return drawFaces(0, faceCount_);
    for (int subset = 0; subset < subsetCount(); ++subset) {
        // Only the first subset asks the effect for a refresh. The check for drawing whole has to
        // come after the draw, since the line mode is known only once the material is applied; by
        // then everything has been drawn.
        drawThrough(material, subset, subset == 0);
        if (drawsWhole()) break;
    }
}

void Mesh::drawSubset(int subset, Material& material) {
    if (subset < 0 || subset >= subsetCount()) return;
    if (materialsApplied) drawThrough(material, subset, true);
    else if (lastAppliedMaterial) drawThrough(*lastAppliedMaterial, subset, true);
    else drawPrimitives(subset);
}

void Mesh::drawThrough(Material& material, int subset, bool refresh) {
    material.effective().draw(layout_.uvSets, refresh, [&] { drawPrimitives(subset); });
}

/// As lines, and with fewer vertices or faces than it has room for, a mesh knows no subsets.
bool Mesh::drawsWhole() const {
    return lineModeActive() || size_t(vertexCount_) != positions_.size() || indices().size() != indices_.size();
}

void Mesh::drawPrimitives(int subset) const {
    // A subset starts where the one before it ends, and the first starts at face 0.
    if (drawsWhole()) drawFaces(0, faceCount_);
    else drawFaces(subset > 0 ? subsetEnds_[subset - 1] : 0, subsetEnds_[subset]);
}

void Mesh::drawFaces(int first, int end) const {
    // The end is exclusive: faces 2 to 5 are 9 indices, starting at index 6.
    const int count = (end - first) * 3;
    // Lines take the same indices in pairs, all but the last pair.
    if (lineModeActive()) geometry_.draw(gpu::Primitive::Lines, first * 3, (count / 2 - 1) * 2);
    else geometry_.draw(gpu::Primitive::Triangles, first * 3, count);
}

std::shared_ptr<const CollisionTriangles> Mesh::collisionTriangles() {
    if (!collisionTriangles_) {
        const auto faces = indices();
        // Holds copies, so whoever shares the triangles can keep them after create lets go of
        // them. Positions are copied for all the room, indices just for the faces in use.
        collisionTriangles_ = std::make_shared<const CollisionTriangles>(
            CollisionTriangles{positions_, std::vector<uint32_t>(faces.begin(), faces.end())});
    }
    return collisionTriangles_;
}

void Mesh::buildShadowVolume() {
    if (!shadowVolume_ && faceCount_ > 0) shadowVolume_ = std::make_unique<ShadowVolume>(*this);
}

void Mesh::drawShadowVolume() {
    buildShadowVolume();
    if (shadowVolume_) shadowVolume_->draw();
}

} // namespace vek
