#pragma once

#include "base/box.h"
#include "base/stream_object.h"
#include "render/indexed_geometry.h"

#include <memory>
#include <vector>

namespace vek {

class Material;
class ShadowVolume;

/// A mesh's triangles as collision sees them: three indices for each face, each one within the positions.
struct CollisionTriangles {
    std::vector<Vector3> positions;
    std::vector<uint32_t> indices;
};

/// Indexed triangles in subsets, one for each attribute id. A mesh can be made and filled without a device.
class Mesh : public NumberedObject, public NamedObject, public RefCounted, public StreamObject {
public:
    /// Arrays for `setData`. An empty one leaves that part as it is, and so does one that the layout has no room for.
    struct Data {
        std::span<const Vector3> positions, normals;
        std::span<const Argb> colours;
        std::span<const Vector2> uv0, uv1;
        std::span<const uint32_t> indices; ///< three for each face; ignored if one lies beyond the vertices
    };

    /// Position, normal and colour, with one or two sets of texture coordinates; any other number gives none.
    static gpu::VertexLayout standardLayout(int uvSets);

    Mesh();
    ~Mesh() override;

    /// Starts again with vertices and faces of zeros. Negative or absurd counts leave the mesh empty, and give false.
    bool create(int64_t vertices, int64_t faces, gpu::VertexLayout layout);
    void setData(const Data& data);
    /// Groups the faces by their attribute ids (none: one subset), lowest id first, and computes the bounds.
    void buildSubsets(std::span<const int32_t> attributeIds = {});
    /// Gives every vertex the material's diffuse colour.
    void colourFromMaterial(const Material& material);
    /// These use only the first so many of what `create` made room for.
    void setVertexCount(int count);
    void setFaceCount(int count);

    // Segment counts that are too small or absurd leave the mesh empty.
    void makeOctahedron();
    void makeTetrahedron();
    void makeSphere(int segments, int rings);
    void makeTorus(float ringRadius, float tubeRadius, int ringSegments, int tubeSegments);

    /// From the contents of an ".x" file. Its materials only tell the subsets apart.
    bool loadX(ByteView file);
    /// A damaged record is a fatal error, and leaves the mesh empty.
    bool read(ChunkFile& file) override;
    bool write(ChunkFile&) override { return false; }

    int vertexCount() const { return vertexCount_; }
    int faceCount() const { return faceCount_; }
    int subsetCount() const { return int(subsetEnds_.size()); }
    bool hasColours() const { return hasColours_; }
    /// All that `create` made room for, so that every index is valid. There are as many normals as positions.
    std::span<const Vector3> positions() const { return positions_; }
    std::span<const Vector3> normals() const { return normals_; }
    /// Three for each of the `faceCount` faces.
    std::span<const uint32_t> indices() const { return std::span(indices_).first(size_t(faceCount_) * 3); }
    /// The unit normal of each face. It points away from the side that is drawn, into a closed body.
    std::vector<Vector3> faceNormals() const;

    Vector3 centre() const { return centre_; }
    float radius() const { return radius_; }
    const Box3& box() const { return box_; }

    /// Draws all subsets, under the device's transforms.
    void render(Material& material);
    /// A subset that does not exist draws nothing.
    void drawSubset(int subset, Material& material);

    /// Built on first use, and kept until `create` starts the mesh again; later changes do not reach it.
    std::shared_ptr<const CollisionTriangles> collisionTriangles();

    /// Built once; later changes to the mesh do not reach it.
    void buildShadowVolume();
    /// Inside a pass of the extrusion effect.
    void drawShadowVolume();

private:
    static constexpr int64_t MaxVertices = 1 << 22, MaxFaces = MaxVertices * 2;

    void makeEmpty();
    void makeGrid(int rows, int columns, FunctionRef<Vector3(int row, int column)> positionAt);
    void makeShape(std::span<const Vector3> positions, std::span<const uint32_t> indices);
    bool readGeometry(ChunkFile& file);
    bool fill(gpu::VertexLayout layout, const Data& data, std::span<const int32_t> attributeIds);
    bool holdsVertices(std::span<const uint32_t> indices) const;
    void sortFaces(std::span<const int32_t> attributeIds);
    /// Puts the faces in the order of their ids, and returns the ids in that order.
    std::vector<int32_t> reorderFaces(std::span<const int32_t> attributeIds);
    void computeNormals();
    void computeBounds();

    bool drawsWhole() const;
    void drawThrough(Material& material, int subset, bool refresh);
    void drawPrimitives(int subset) const;
    void drawFaces(int first, int end) const;

    gpu::VertexLayout layout_;
    std::vector<Vector3> positions_, normals_;
    std::vector<uint32_t> indices_;
    std::vector<int> subsetEnds_; ///< the face after each subset's last
    int vertexCount_ = 0, faceCount_ = 0;
    bool hasColours_ = false;

    Vector3 centre_;
    float radius_ = 1e31f;
    Box3 box_{{-1e31f, -1e31f, -1e31f}, {1e31f, 1e31f, 1e31f}};

    Bytes vertices_; ///< in `layout_`
    IndexedGeometry geometry_;
    std::unique_ptr<ShadowVolume> shadowVolume_;
    std::shared_ptr<const CollisionTriangles> collisionTriangles_;
};

} // namespace vek
