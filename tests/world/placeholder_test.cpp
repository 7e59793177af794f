/*
 * Checks how nodes keep their places in a tree when parents change, are copied, restored from a
 * snapshot, or read from a scene record. A node holds a local transform, and its world transform
 * is worked out from it and the parent's. The tests therefore change the local one, let an update
 * pass down the tree, and compare world places through placeOf.
 */
#include "world/camera.h"
#include "world/records.h"
#include "world/scene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vek::test {
namespace {

Ref<Placeholder> nodeAt(Vector3 position) {
    const auto node = makeRef<Placeholder>();
    node->localTransform().setPosition(position);
    // Without this the world transform would not yet show the new position, and setParent and
    // placeOf work from the world place.
    node->updateWorld();
    return node;
}

Vector3 placeOf(const Placeholder* node) {
    return node->worldTransform().position();
}

bool readScene(Scene& scene, const std::vector<std::string>& nodes) {
    const std::string bytes = SceneRecord{nodes}.bytes();
    ChunkFile file(Bytes(bytes.begin(), bytes.end()));
    return scene.read(file);
}

TEST(Placeholder, KeepsItsPlaceWhenItsParentChanges) {
    auto first = nodeAt({10, 0, 0}), second = nodeAt({0, 20, 0}), child = nodeAt({1, 2, 3});
    for (Placeholder* parent : {first.get(), second.get(), (Placeholder*)nullptr, first.get()}) {
        // Joining a parent rewrites the local position so that the world place stays: under the
        // parent at x 10, x 1 becomes -9.
        child->setParent(parent);
        child->updateWorld();
        EXPECT_EQ(placeOf(child.get()), (Vector3{1, 2, 3}));
    }

    first->localTransform().translateWorld({0, 0, 5});
    first->disable();
    EXPECT_EQ(placeOf(child.get()), (Vector3{1, 2, 8}));

    // Both calls would close a circle, so they are refused and the old parent, none, stays.
    first->setParent(child.get());
    first->setParent(first.get());
    EXPECT_EQ(first->parent(), nullptr);

    // A child does not keep its parent alive. When the parent goes, the child's local position
    // stays as it was, unlike after setParent(nullptr), which keeps the world place.
    first = {};
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->localTransform().position(), (Vector3{-9, 2, 3}));
}

TEST(Placeholder, CopyJoinsTheParentAndGetsNoChildren) {
    const auto parent = nodeAt({10, 0, 0}), source = nodeAt({11, 0, 0}), child = nodeAt({}), copy = nodeAt({});
    source->setParent(parent.get());
    child->setParent(source.get());
    copy->copyFrom(*source);

    parent->localTransform().setPosition({20, 0, 0});
    parent->updateWorld();
    EXPECT_EQ(placeOf(copy.get()), (Vector3{21, 0, 0}));
    EXPECT_EQ(child->parent(), source.get());
}

TEST(Placeholder, SnapshotRestoresAllButTheKind) {
    const auto node = nodeAt({1, 2, 3}), child = nodeAt({1, 2, 4});
    child->setParent(node.get());
    Bytes snapshot = node->saveSnapshot();
    EXPECT_EQ(asText(snapshot).substr(24),
              fields(Vector3{}, 1000.f, 4, true, false, 0, 0, Matrix4::translation({1, 2, 3})));

    node->localTransform().setPosition({});
    node->updateWorld();
    node->setVisible(false);
    // Byte 40 is the kind: 24 bytes skipped above, 12 of the vector and 4 of the float. Loading
    // ignores it. The whole snapshot has 118 bytes, so 117 are refused.
    snapshot[40] = uint8_t(NodeKind::Mesh);
    EXPECT_FALSE(node->loadSnapshot(ByteView(snapshot).first(117)));
    EXPECT_TRUE(node->loadSnapshot(snapshot));
    EXPECT_EQ(placeOf(child.get()), (Vector3{1, 2, 4}));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->kind(), NodeKind::Plain);

    const auto camera = makeRef<Camera>();
    EXPECT_FALSE(camera->loadSnapshot(snapshot));
    // A camera needs four more floats after the 118 bytes of a plain node.
    ASSERT_TRUE(camera->loadSnapshot(asBytes(std::string(asText(snapshot)) + fields(2.f, 50.f, 1.f, 1.5f))));
    EXPECT_EQ(asText(camera->saveSnapshot()).substr(118), fields(2.f, 50.f, 1.f, 1.5f));
}

TEST(Placeholder, RecordsFindTheirParentsBeforeAndAfterThem) {
    Scene scene, later;
    ASSERT_TRUE(readScene(scene, {NodeRecord{{1, 0, 0}, 1, 2}.bytes(), NodeRecord{{10, 0, 0}, 2}.bytes(3),
                                  NodeRecord{{5, 0, 0}, 3, 1}.bytes(), NodeRecord{{0, 1, 0}, 4, 9}.bytes(),
                                  NodeRecord{{}, 5, 6}.bytes(), NodeRecord{{}, 6, 5}.bytes(),
                                  NodeRecord{{}, 7, 7}.bytes(), NodeRecord{{}, 8, 9}.bytes()}));
    const auto node = [&](int fileId) { return scene.findNodeByFileId(fileId); };
    EXPECT_EQ(node(1)->parent(), node(2));
    // Node 1 comes before its parent, so its position counts from there: 10 + 1. Node 3 comes
    // after its parent and keeps 5 as its world place.
    EXPECT_EQ(placeOf(node(1)), (Vector3{11, 0, 0}));
    EXPECT_EQ(node(3)->parent(), node(1));
    EXPECT_EQ(placeOf(node(3)), (Vector3{5, 0, 0}));
    EXPECT_EQ(node(5)->parent(), nullptr) << "a circle";
    EXPECT_EQ(node(7)->parent(), nullptr) << "itself";

    // Nodes 4 and 8 both wait for node 9. A removed node must leave the waiting list before a
    // later scene brings the parent.
    scene.removeNode(*node(8));
    ASSERT_TRUE(readScene(later, {NodeRecord{{0, 0, 7}, 9}.bytes()}));
    EXPECT_EQ(placeOf(node(4)), (Vector3{0, 1, 7}));
}

// Recursion would overflow the stack, and a pass over the chain for each link would take minutes.
TEST(Placeholder, ChainsMayBeVeryLong) {
    constexpr int Length = 100'000;
    std::vector<std::string> nodes;
    for (int id = 1; id <= Length; ++id) nodes.push_back(NodeRecord{{}, id, id - 1}.bytes());
    // The second round reads the nodes reversed, so that each one waits for its parent.
    for (int order = 0; order < 2; ++order, std::ranges::reverse(nodes)) {
        Scene scene;
        ASSERT_TRUE(readScene(scene, nodes));
        Placeholder *root = scene.findNodeByFileId(1), *tip = scene.findNodeByFileId(Length);
        // Refused as a circle, but only after a walk along the whole chain.
        root->setParent(tip);
        root->localTransform().setPosition({1, 2, 3});
        scene.buildTrees();
        EXPECT_EQ(placeOf(tip), (Vector3{1, 2, 3}));
    }
}

} // namespace
} // namespace vek::test
