/*
 * Checks the reading of mesh records, the built-in shapes, and the search for the edges from which
 * shadow volumes are made. Records are written by a small builder whose fields can be falsified
 * one at a time, while other meshes come straight from positions and indices. The edge search
 * gives an optional list: an empty list means that no crease was found, no list that it gave up. A
 * shadow volume built from such a mesh is then empty, and only giving up is reported on standard
 * error.
 */
#include "base/fatal.h"
#include "render/mesh.h"
#include "render/shadow_volume.h"

#include <gmock/gmock.h>

namespace vek {
namespace {

using testing::ElementsAre;

// A flat square of four points with three faces, two of them sharing an attribute. The counts are
// fields of their own and are not taken from the arrays, so that a test can make a record claim
// more or less than it holds.
struct Record {
    std::vector<Vector3> positions = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}};
    std::vector<uint32_t> indices = {0, 1, 2, 1, 3, 2, 0, 3, 1};
    std::vector<int32_t> attributeIds = {9, 5, 9};
    int32_t vertexCount = 4, faceCount = 3, uvSets = 3;

    ChunkFile file() const {
        ChunkFile out;
        out.beginWriteChunk();
        out.writeString("VekMesh");
        out.writeString("plate");
        out.write(vertexCount);
        // The same vectors fill both of the arrays that the format has here.
        for (int array = 0; array < 2; ++array) out.writeBytes(bytesOf(positions));
        out.write(faceCount);
        out.writeBytes(bytesOf(indices));
        out.writeBytes(bytesOf(attributeIds));
        out.write(1.f);
        out.write(uvSets);
        // A negative count is raised to zero for the size only; the record still holds the
        // negative number written just before.
        out.writeBytes(Bytes(std::max(uvSets, 0) * positions.size() * sizeof(Vector2)));
        out.write(true);
        out.writeBytes(Bytes(positions.size() * sizeof(Argb)));
        out.endWriteChunk();
        // Lies behind the chunk, so a reader that stops too early or too late does not find it.
        out.writeString("next");
        // Built anew from the bytes, so that reading starts at the beginning.
        return ChunkFile(out.bytes());
    }
};

Ref<Mesh> meshOf(const std::vector<Vector3>& positions, const std::vector<uint32_t>& indices) {
    auto mesh = makeRef<Mesh>();
    // The counts come first, as the size of the mesh is fixed before its data is set. Three
    // indices make one face.
    mesh->create(std::ssize(positions), std::ssize(indices) / 3, {});
    mesh->setData({.positions = positions, .indices = indices});
    return mesh;
}

TEST(Mesh, ReadsItsRecordAndGroupsFacesByAttribute) {
    Mesh mesh;
    ChunkFile file = Record().file();
    ASSERT_TRUE(mesh.read(file));
    EXPECT_EQ(file.readString(), "next");
    EXPECT_EQ(mesh.name(), "plate");
    EXPECT_EQ(mesh.subsetCount(), 2);
    // Attribute 5 sorts before 9, so the second face comes first; the two faces of attribute 9
    // keep their order from the record.
    EXPECT_THAT(mesh.indices(), ElementsAre(1, 3, 2, 0, 1, 2, 0, 3, 1));
    EXPECT_TRUE(mesh.hasColours());
    EXPECT_EQ(mesh.centre(), (Vector3{1, 1, 0}));
    EXPECT_FLOAT_EQ(mesh.radius(), std::sqrt(2.f));
    EXPECT_EQ(mesh.box(), (Box3{{0, 0, 0}, {2, 2, 0}}));
    EXPECT_FALSE(hasFailed());
}

TEST(Mesh, DamagedRecordLeavesItEmptyAndNamesIt) {
    // Each entry changes one thing, except the last, which has neither points nor a count of them.
    // The sixth uses index 4, one past the last of four points.
    const Record damaged[] = {{.vertexCount = -1},
                              {.vertexCount = 1'000'000},
                              {.faceCount = -1},
                              {.faceCount = 1'000'000},
                              {.uvSets = -1},
                              {.indices = {0, 1, 2, 1, 4, 2, 0, 3, 1}},
                              {.positions = {}, .vertexCount = 0}};
    for (const Record& record : damaged) {
        Mesh mesh;
        ChunkFile file = record.file();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(mesh.read(file));
        // The name precedes the counts in the record, so it is known by the time they prove wrong.
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("plate"));
        // None of the three is negative in an empty mesh, so a sum of zero means that each is
        // zero.
        EXPECT_EQ(mesh.vertexCount() + mesh.faceCount() + mesh.radius(), 0);
    }
}

TEST(Mesh, ShapesHaveTheirCountsAndOutwardNormals) {
    const auto centreOfMass = [](const Mesh& mesh, Vector3) { return mesh.centre(); };
    // A torus has its middle in the hole, so outward is measured from the nearest point of the
    // circle of radius 3 that runs inside the tube.
    const auto centreOfTube = [](const Mesh&, Vector3 p) { return Vector3{p.x, 0, p.z}.normalized() * 3; };
    const struct {
        void (*make)(Mesh&);
        int vertices, faces;
        // Plain function pointers suffice, since none of the lambdas captures anything. The counts
        // include the points repeated at a seam: 8 slices of a sphere need 9 columns, and its 9
        // stacks give 4 bands with 5 rings.
        Vector3 (*inside)(const Mesh&, Vector3);
    } shapes[] = {{[](Mesh& mesh) { mesh.makeOctahedron(); }, 6, 8, centreOfMass},
                  {[](Mesh& mesh) { mesh.makeTetrahedron(); }, 4, 4, centreOfMass},
                  {[](Mesh& mesh) { mesh.makeSphere(8, 9); }, 9 * 5, 8 * 4 * 2, centreOfMass},
                  {[](Mesh& mesh) { mesh.makeTorus(3, 1, 12, 6); }, 13 * 7, 12 * 6 * 2, centreOfTube}};
    for (const auto& shape : shapes) {
        Mesh mesh;
        shape.make(mesh);
        ASSERT_EQ(mesh.vertexCount(), shape.vertices);
        EXPECT_EQ(mesh.faceCount(), shape.faces);
        for (int i = 0; i < shape.vertices; ++i) {
            const Vector3 position = mesh.positions()[i];
            // A cosine above 0.5 allows up to 60 degrees between the normal and the outward
            // direction, which is enough for coarse shapes and still catches normals that point
            // inwards.
            EXPECT_GT(mesh.normals()[i].dot((position - shape.inside(mesh, position)).normalized()), 0.5f)
                << "vertex " << i << " of " << shape.vertices;
        }
    }
}

TEST(Mesh, AbsurdCountsGiveAnEmptyMesh) {
    Mesh mesh;
    // The largest int matters because a seam adds one to a count, and that sum would overflow.
    for (const int count : {0, -5, INT32_MIN, INT32_MAX}) {
        mesh.makeSphere(count, 8);
        EXPECT_EQ(mesh.faceCount(), 0) << count;
        mesh.makeTorus(2, 1, count, count);
        EXPECT_EQ(mesh.faceCount(), 0) << count;
        mesh.create(count, 10, {});
        EXPECT_EQ(mesh.faceCount(), 0) << count;
    }
}

TEST(ShadowVolume, TakesCreasesBetweenFacesThatTouch) {
    // Point 5 lies where point 1 does, but has another index and a negative zero, so points have
    // to be matched by value and not by their bits.
    const std::vector<Vector3> points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {1, -0.f, 0}};
    const struct {
        std::vector<uint32_t> indices;
        std::vector<ShadowEdge> edges;
    } cases[] = {{{0, 1, 2}, {}},
                 {{0, 1, 2, 2, 1, 3}, {}},
                 {{0, 1, 2, 2, 1, 4}, {{1, 2, 0, 1}}},
                 {{0, 1, 2, 2, 5, 4}, {{1, 2, 0, 1}}},
                 {{0, 1, 2, 2, 1, 5, 2, 5, 4}, {{1, 2, 0, 2}}}};
    for (const auto& c : cases)
        EXPECT_EQ(findShadowEdges(*meshOf(points, c.indices)), c.edges) << testing::PrintToString(c.indices);
}

TEST(ShadowVolume, WalksTheFacesDepthFirst) {
    Mesh mesh;
    mesh.makeOctahedron();
    std::vector<int> pairs;
    const auto edges = findShadowEdges(mesh);
    // Packs both faces into one number, as there are only eight of them: 1 is the edge from face 0
    // to 1, and 37 the one from 3 to 7. Each face lists its neighbours not yet visited before the
    // walk goes deeper, here along 0, 1, 2, 3, 7, 4, 5, 6.
    for (const ShadowEdge& edge : edges.value()) pairs.push_back(edge.face * 10 + edge.neighbour);
    EXPECT_THAT(pairs, ElementsAre(1, 3, 4, 12, 15, 23, 26, 37, 74, 76, 45, 56));
}

TEST(ShadowVolume, ClosesTheSeamsOfALargeMeshButGivesUpOnAHugeOne) {
    Mesh mesh;
    mesh.makeTorus(3, 1, 512, 256);
    // Each cell is flat, and has two edges of its own. The walk is one path through most of the 262,144 faces.
    EXPECT_NEAR(findShadowEdges(mesh).value().size(), 512 * 256 * 2, 512);
    // With four times the faces, it would look at twice as many sides as any volume may come from.
    mesh.makeTorus(3, 1, 1024, 512);
    EXPECT_FALSE(findShadowEdges(mesh));
}

/// Triangles that all share the edge from the origin to (0, 0, 1), each turned a little further about it, or all in
/// one.
Ref<Mesh> fan(int count, bool turned) {
    std::vector<Vector3> points = {{0, 0, 0}, {0, 0, 1}};
    std::vector<uint32_t> indices;
    for (uint32_t blade = 0; blade < uint32_t(count); ++blade) {
        // Six radians are a little less than a full turn, so the last blade does not come round to
        // the first.
        const float angle = float(blade) * 6.f / float(count);
        points.push_back(turned ? Vector3{std::cos(angle), std::sin(angle), 0.5f} : Vector3{float(blade + 1), 0, 0.5f});
        // The first two points are the shared edge, so the tip of a blade is two further on.
        indices.insert(indices.end(), {0, 1, blade + 2});
    }
    Ref<Mesh> mesh = meshOf(points, indices);
    mesh->setName("fan");
    return mesh;
}

TEST(ShadowVolume, AMeshWhereManyFacesMeetAtAnEdgeCastsNoShadow) {
    // Each pair of turned blades meets at a crease: 350 of them have 61,075 edges, 400 would have 79,800. Blades in
    // one plane have none, but the walk would still look at each pair.
    const struct {
        int blades;
        bool turned;
        std::optional<size_t> edges;
    } cases[] = {{350, true, 61'075}, {400, true, {}}, {350, false, 0}, {400, false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blades << (c.turned ? " turned" : " flat"));
        const Ref<Mesh> mesh = fan(c.blades, c.turned);
        const auto edges = findShadowEdges(*mesh);
        // No value stands for a search that gave up, which differs from the zero of the flat
        // blades.
        EXPECT_EQ(edges ? std::optional(edges->size()) : std::nullopt, c.edges);
        testing::internal::CaptureStderr();
        // Both reasons leave the volume empty, so the message tells them apart.
        EXPECT_EQ(ShadowVolume(*mesh).empty(), c.edges.value_or(0) == 0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  c.edges ? "" : "Mesh fan has too many edges for a shadow volume, and casts no shadow\n");
    }
}

} // namespace
} // namespace vek
