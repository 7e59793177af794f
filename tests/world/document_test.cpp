/*
 * Checks how documents are read, written and searched, mostly on byte strings put together in
 * memory. The record helpers build a file's bytes, `readDocument` feeds them to a new document,
 * and the tests then look up objects by name or file id across all documents. Those documents are
 * shared by the whole program, so the fixture deletes them after each test. The order in which a
 * test adds them matters, as searches and fallbacks prefer earlier ones.
 */
#include "base/archive_format.h"
#include "base/data_archive.h"
#include "base/fatal.h"
#include "render/material.h"
#include "render/mesh.h"
#include "world/camera.h"
#include "world/finders.h"
#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"
#include "world/records.h"
#include "world/scene.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace vek::test {
namespace {

class Documents : public testing::Test {
protected:
    // Documents left behind would turn up in the next test's searches and shift the indices into
    // `Document3D::all()`.
    ~Documents() override { Document3D::deleteAll(); }

    static ChunkFile fileOf(const std::string& bytes) { return ChunkFile(Bytes(bytes.begin(), bytes.end())); }

    // The group tells documents apart for `deleteGroup`; tests that need only one leave it at 0.
    static bool readDocument(const std::string& bytes, int group = 0) {
        ChunkFile file = fileOf(bytes);
        return Document3D::create(group).read(file);
    }

    // The lists come by value because each name is overwritten with its whole record. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    static void addDocument(std::vector<std::string> materials, std::vector<std::string> meshes, int group = 0) {
        for (std::string& name : materials) name = text(name) + materialRecord({1, 1, 1, 1});
        for (std::string& name : meshes) name = squaresRecord(name);
        ASSERT_TRUE(readDocument(DocumentRecord{materials, meshes}.bytes(), group));
    }

    // A missing object gets a name too, so that tables of expected names can list failed searches.
    static std::string nameOf(const NamedObject* object) { return object ? object->name() : "nothing"; }

    /// Expects a node to write the record that it was read from, with its new id.
    static void expectWrites(Placeholder& node, std::string record) {
        // Bytes 8 to 11 of the record hold the id, which is new for each node read; they are
        // replaced before the comparison, and every other byte has to come back unchanged.
        ChunkFile written;
        node.write(written);
        EXPECT_EQ(asText(written.bytes()), record.replace(8, 4, field(node.id())));
    }
};

TEST_F(Documents, ReadAndWriteEveryFieldOfTheNodeRecords) {
    // The file ids 7 and 8 are how the test finds the two nodes again. The values differ from
    // field to field where they can, so that swapped fields show.
    const std::string meshNode =
        NodeRecord{{1, 2, 3}, 7}.bytes(1) +
        chunk(text("wall"), text("red"), true, 0, text("proxy"), 2.5f, text("door"), 0.f, 3, true);
    const std::string light = NodeRecord{{4, 5, 6}, 8, 0, true}.bytes(2) +
                              chunk(text("sun"), text(""), true, 7.f, 2, 30.f, Colour{1, 2, 3, 4}, Colour{5, 6, 7, 8},
                                    Colour{9, 10, 11, 12}, 13, Vector3{14, 15, 16}, 0.9f, 0.4f);
    const std::string camera =
        NodeRecord{{}, 9}.bytes() + chunk(2.f, 90.f, Pi / 2, 2.f, true, 0xFF102030, 3.f, 4.f, 0.5f, 3);
    // "proxy" comes before "wall", so a node that took the first mesh instead of the named one
    // would show in what it writes.
    ASSERT_TRUE(readDocument(DocumentRecord{
        {text("red") + materialRecord({1, 0, 0, 1})},
        {squaresRecord("proxy"), squaresRecord("wall")},
        {text("room") + SceneRecord{{meshNode, light}}.bytes()},
        {camera}}.bytes()));

    MeshPlaceholder& wall = *MeshPlaceholder::from(findPlaceholderByFileId(7));
    // The node's position {1, 2, 3} moves a flat mesh that reaches 1 to each side: x runs from 1 -
    // 1 = 0 to 1 + 1 = 2, y from 1 to 3, and z stays 3.
    EXPECT_EQ(wall.box(), (Box3{{0, 1, 3}, {2, 3, 3}}));
    EXPECT_TRUE(wall.castsShadow() && wall.writesDepthWhenSorted());
    EXPECT_EQ(wall.shadowExtrusionScale(), 2.5f);
    expectWrites(wall, meshNode);

    LightPlaceholder& sun = *LightPlaceholder::from(findPlaceholderByFileId(8));
    // The record has the colours as ambient, diffuse, specular, and the angle phi before theta;
    // the light orders them differently, so each is checked by name.
    EXPECT_EQ(sun.light(), (gpu::Light{.type = gpu::LightType::Spot,
                                       .diffuse = {5, 6, 7, 8},
                                       .specular = {9, 10, 11, 12},
                                       .ambient = {1, 2, 3, 4},
                                       .position = {4, 5, 6},
                                       .direction = {0, 1, 0},
                                       .range = 30,
                                       .attenuation = {14, 15, 16},
                                       .theta = 0.4f,
                                       .phi = 0.9f}));
    EXPECT_EQ(sun.sphere().radius, 30);
    expectWrites(sun, light);

    Camera& eye = *Document3D::all()[0]->cameras()[0];
    // The top right corner of the view. Half the opening of 90 degrees has tangent 1 and the
    // aspect is 2, so the ray runs along {2, 1, 1}. It starts at distance 2 and ends at 90, both
    // measured along the ray, which leaves a length of 88.
    const Segment corner = eye.pickSegment({100, 0}, {100, 100});
    EXPECT_LT((corner.start - Vector3{2, 1, 1}.normalized() * 2).length(), 1e-4);
    EXPECT_NEAR(corner.vector.length(), 88, 1e-3);
    expectWrites(eye, camera);

    ChunkFile written;
    // The scene is called "room": case does not matter in the search. Only the part before the
    // node records is compared, as the nodes were checked above and carry new ids.
    findSceneAnywhere("ROOM")->write(written);
    const std::string head = chunk(text("vekscene"), Vector3{}, Vector3{}, 5, 10, 5, 10, 2, text(""), 0, 0);
    EXPECT_EQ(asText(written.bytes()).substr(0, head.size()), head);
}

TEST_F(Documents, RefuseImpossibleCountsButNotShortFiles) {
    const std::string head = fields(text("vekqz3d"), 0);
    // A file with one scene that announces so many nodes and particle systems but holds none of
    // them.
    const auto withScene = [&](int nodes, int systems) {
        return head + fields(0, 0, 1, text("s"),
                             chunk(text("vekscene"), Vector3{}, Vector3{}, 5, 10, 5, 10, nodes, text(""), systems, 0));
    };
    // Records of four zero bytes each, which the whole entry could hold, but more of them than one file may make.
    constexpr int Most = int(ChunkFile::MaxRecords);
    const std::string empties(4 * (Most + 1), '\0');
    const struct {
        std::string bytes;
        bool sound;
    } cases[] = {
        {head, true},
        {withScene(0, 0), true},
        {withScene(2, 0), true},
        {head + fields(-1), false},
        {head + fields(0, 0, 0, 1 << 30), false},
        {withScene(-1, 0), false},
        {withScene(1 << 28, 0), false},
        {withScene(0, 1 << 28), false},
        {head + fields(Most + 1) + empties, false},
        {head + fields(1, text("m"), materialRecord({})) + withScene(Most, 0).substr(head.size() + 4) + empties,
         false}};
    // The index of the failing case is printed, as the bytes would tell nothing. `withScene(2, 0)`
    // is accepted though its nodes are missing. In the last case each count is within the limit,
    // but the material, the scene and the nodes together exceed it; `substr` cuts off the head and
    // the four bytes of the material count, which are replaced.
    for (const auto& c : cases) EXPECT_EQ(readDocument(c.bytes), c.sound) << &c - cases;
    EXPECT_FALSE(hasFailed());
    // This has to come last: refused counts leave `hasFailed()` false, while a wrong opening word
    // sets it.
    EXPECT_FALSE(readDocument(text("vekqz2d")));
    EXPECT_TRUE(hasFailed());
}

TEST_F(Documents, CompanionMaterialsReplaceTheirNamesakesWithTheLastOfAName) {
    // A pass over the document for each replacement would take minutes.
    constexpr int Namesakes = 60'000;
    // "Wall", "wall" and "WALL" count as one name. The companions are blue but for the last, which
    // is red, so the colour tells which one won.
    const std::string wall = text("Wall") + materialRecord({1, 1, 1, 1});
    const std::string blue = text("wall") + materialRecord({0, 0, 1, 1}),
                      last = text("WALL") + materialRecord({1, 0, 0, 1});
    std::vector<std::string> materials(Namesakes, wall);
    // A material without a companion, at index 60000 behind all the namesakes.
    materials.push_back(text("floor") + materialRecord({0, 1, 0, 1}));
    std::string companions;
    for (int i = 0; i < Namesakes; ++i) companions += blue;
    const std::string path = (std::filesystem::temp_directory_path() / "vek-companions.dat").string();
    const auto entry = [](const std::string& bytes) { return Bytes(bytes.begin(), bytes.end()); };
    const Bytes archive = packArchive(
        {entry(DocumentRecord{materials}.bytes()), entry(fields(text("qz3dmat"), Namesakes + 1) + companions + last)});
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before the archive is opened.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(archive.data()), archive.size());
    ASSERT_TRUE(DataArchive::open(path));

    Document3D& document = Document3D::create(0);
    // EXPECT and not ASSERT, so that the archive is still closed and its file removed when loading
    // fails.
    EXPECT_TRUE(document.loadFile());
    DataArchive::close();
    std::filesystem::remove(path);
    const auto red = [](const auto& material) { return material->diffuseColour() == Colour{1, 0, 0, 1}; };
    // Every namesake has turned red, not just the first, and the floor is still green in its old
    // place.
    EXPECT_EQ(std::ranges::count_if(document.materials(), red), Namesakes);
    EXPECT_EQ(document.materials()[Namesakes]->diffuseColour(), (Colour{0, 1, 0, 1}));
}

TEST_F(Documents, ASceneListsEachParticleSystemAndEmitterOnce) {
    const std::string smoke = text("smoke") + chunk(text("vekparticlesystem"));
    const std::string chimney = text("chimney") + chunk(text("vekparticleemitter")) + NodeRecord{}.bytes();
    ASSERT_TRUE(readDocument(fields(text("vekqz3d"), 0, 0, 0, 0, 0, 0, 1, smoke, 1, chimney)));
    // Of the three systems named, two are the same but for case and "fog" exists nowhere, which
    // leaves one; the emitter is named twice and also counts once. Both live in the document read
    // before, so the names are looked up across documents.
    const std::string scene = chunk(text("vekscene"), Vector3{}, Vector3{}, 5, 10, 5, 10, 0, text(""), 3, text("smoke"),
                                    text("SMOKE"), text("fog"), 2, text("chimney"), text("chimney"));
    ASSERT_TRUE(readDocument(fields(text("vekqz3d"), 0, 0, 0, 1, text("s")) + scene + fields(0, 0, 0, 0), 1));
    const Scene& read = *findSceneAnywhere("s");
    EXPECT_EQ(read.particleSystems().size(), 1);
    EXPECT_EQ(read.emitters().size(), 1);
}

TEST_F(Documents, FindNamesApproximately) {
    addDocument({"stone.qzmat", "wall", "redmoss", "greymoss", "a/b/roof"}, {"Box01", "A1", "7", "Tree 2 "});
    addDocument({"MOSS", "x\\floor"}, {"Box02"});
    // Case, folders and extensions may differ, and both slashes separate folders. "moss" finds
    // "MOSS" in the second document although "redmoss" in the first is similar: an exact name
    // anywhere goes before a near one. Of two near ones the first wins, so "bluemoss" gives
    // "redmoss" and not "greymoss".
    const std::pair<const char*, const char*> materials[] = {{"WALL", "wall"},
                                                             {"stone", "stone.qzmat"},
                                                             {"stone.mat", "stone.qzmat"},
                                                             {"textures/wall", "wall"},
                                                             {"roof", "a/b/roof"},
                                                             {"bluemoss", "redmoss"},
                                                             {"moss", "MOSS"},
                                                             {"y/floor", "x\\floor"},
                                                             {"zzz", "nothing"},
                                                             {"", "nothing"}};
    for (const auto& [name, found] : materials) EXPECT_EQ(nameOf(findMaterialAnywhere(name)), found) << name;

    // For meshes a number at the end and spaces may differ too: "Box 03 " gives "Box01", the first
    // of its kind, while "Box02" is found exactly. Very short names get no such leeway, so "A2"
    // does not find "A1", nor "8" the mesh "7".
    const std::pair<const char*, const char*> meshes[] = {{"box", "Box01"},    {"Box02", "Box02"}, {"Box 03 ", "Box01"},
                                                          {"tree", "Tree 2 "}, {"A1", "A1"},       {"A2", "nothing"},
                                                          {"8", "nothing"}};
    for (const auto& [name, found] : meshes) EXPECT_EQ(nameOf(findMeshAnywhere(name)), found) << name;

    Document3D::all()[0]->removeMaterial(*findMaterialAnywhere("wall"));
    EXPECT_EQ(Document3D::all()[0]->findMaterialExact("wall"), nullptr);
    // The last material fills the gap: "wall" was at index 1 of five, and "a/b/roof" moves there
    // from index 4. Indices are therefore not stable across a removal.
    EXPECT_EQ(nameOf(Document3D::all()[0]->materials()[1]), "a/b/roof");
}

TEST_F(Documents, NodesFallBackOnTheFirstDocumentAndOutliveIt) {
    // A node whose mesh and material names match nothing, in a document that has neither.
    const std::string bytes =
        DocumentRecord{.scenes = {text("s") + SceneRecord{{meshNodeRecord({{}, 1}, "?", "?")}}.bytes()}}.bytes();
    ASSERT_TRUE(readDocument(bytes));
    // With no document to fall back on, the node cannot be found after reading.
    EXPECT_EQ(findPlaceholderByFileId(1), nullptr);
    Document3D::deleteAll();

    addDocument({"first", "second"}, {"one", "two"}, 1);
    ASSERT_TRUE(readDocument(bytes, 2));
    MeshPlaceholder& node = *MeshPlaceholder::from(findPlaceholderByFileId(1));
    // The node's own document, in group 2, is still empty; the first mesh and the first material
    // come from group 1.
    EXPECT_EQ(nameOf(node.mesh()) + nameOf(node.material()), "onefirst");

    Document3D::deleteGroup(1);
    // Once their document is gone the node has no mesh any more, but its material can still be
    // used.
    EXPECT_EQ(nameOf(node.mesh()) + nameOf(node.material()), "nothingfirst");
    // Building the trees and picking have to cope with a node that has lost its mesh; nothing is
    // hit.
    findSceneAnywhere("s")->buildTrees();
    EXPECT_EQ(makeRef<Camera>()->pick(*findSceneAnywhere("s"), {}, {1, 1}), nullptr);
}

} // namespace
} // namespace vek::test
