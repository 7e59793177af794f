/*
 * Checks what a scene answers about its nodes: which are visible, which lights reach a node, which
 * meshes are near a box and which one is picked. The `Scenes` fixture fills scenes with balls and
 * lights, and its helpers reduce each answer to a list of ids. One test compares these with a
 * plain walk over all nodes; the others fix the order of results, linked scenes, removal, changes
 * during a walk and picking. Tests that depend on the trees call `buildTrees` after placing their
 * nodes.
 */
#include "render/material.h"
#include "render/mesh.h"
#include "world/camera.h"
#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"
#include "world/visible_set.h"

#include <gmock/gmock.h>

#include <random>

namespace vek::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// GoogleTest makes a new fixture for each test, so no nodes or random state carry over from one to
// the next.
class Scenes : public testing::Test {
protected:
    Scenes() { ball->makeSphere(6, 6); }

    // The scene keeps a reference to the node, which is why a plain reference can be returned
    // after the local `Ref` is gone. An enabled node counts as dynamic here, any other as static.
    template <class Node> Node& add(Scene& home, Vector3 position, bool dynamic) {
        const auto node = makeRef<Node>();
        node->localTransform().setPosition(position);
        node->setEnabled(dynamic);
        home.addNode(*node);
        return *node;
    }

    MeshPlaceholder& addBall(Scene& home, Vector3 position, bool dynamic = false, float size = 1) {
        MeshPlaceholder& node = add<MeshPlaceholder>(home, {}, dynamic);
        node.localTransform().scale({size, size, size});
        // Set after the scale, so the position holds whatever scaling does to the transform.
        node.localTransform().setPosition(position);
        node.setMeshAndMaterial(ball.get(), material.get());
        return node;
    }

    LightPlaceholder& addLight(Vector3 position, float range, bool dynamic = false) {
        LightPlaceholder& light = add<LightPlaceholder>(scene, position, dynamic);
        light.setRange(range);
        return light;
    }

    // With the default view the camera sits at the origin and looks along +z. The ids keep the
    // order of the visit, which some tests rely on.
    std::vector<int> visibleIds(const Matrix4& view = {}) {
        std::vector<int> ids;
        VisibleSet visible;
        visible.collect(scene, view, projection, {});
        visible.forEachOpaqueNode([&](MeshPlaceholder& node) { ids.push_back(node.id()); });
        return ids;
    }

    std::vector<int> lightIds(MeshPlaceholder& node) {
        std::vector<int> ids;
        scene.forEachLightOf(node, [&](LightPlaceholder& light) { ids.push_back(light.id()); });
        return ids;
    }

    /// The ids of the nodes of a kind that pass a test.
    template <class Node> std::vector<int> idsWhere(auto passes) {
        std::vector<int> ids;
        // The slow reference answer: it visits every node and uses no tree. `from` gives null for
        // a node of another kind.
        scene.forEachNode([&](Placeholder& node) {
            if (Node::from(&node) && passes(*Node::from(&node))) ids.push_back(node.id());
        });
        return ids;
    }

    float between(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    // Braces evaluate from left to right, so the three draws from the generator have a fixed
    // order.
    Vector3 anywhere() { return {between(-60, 60), between(-20, 20), between(-60, 60)}; }

    // The fixed seed lets a failure be repeated.
    std::mt19937 random{1};
    Ref<Mesh> ball = makeRef<Mesh>();
    Ref<Material> material = makeRef<Material>();
    // The far plane at 70 cuts through a field that is 120 units wide and deep, so some nodes fall
    // outside by distance alone.
    Matrix4 projection = Matrix4::perspective(1, 1.5f, 1, 70);
    // Declared last and so destroyed first, while the mesh and material members still hold their
    // references.
    Scene scene;
};

// Limits may change the shape of the trees but not an answer, so the same checks run with
// ordinary, tiny, huge and negative ones. Results are compared without order, since a tree may
// yield them in any.
TEST_F(Scenes, QueriesAgreeWithATestOfEveryNode) {
    int picked = 0;
    for (const OctreeLimits limits : {OctreeLimits{5, 10}, {1, 1}, {1 << 30, 0}, {-1, -1}}) {
        scene.clear();
        scene.setTreeLimits(limits, limits);
        std::vector<MeshPlaceholder*> balls;
        // Every fifth ball is dynamic, 80 in all. Balls 1, 101, 201 and 301 have size 12, to reach
        // far beyond their centres.
        for (int i = 0; i < 400; ++i)
            balls.push_back(&addBall(scene, anywhere(), i % 5 == 0, i % 100 == 1 ? 12 : between(0.2f, 3)));
        for (int i = 0; i < 40; ++i) addLight(anywhere(), between(1, 25), i % 4 == 0);
        scene.buildTrees();

        for (MeshPlaceholder* node : balls) {
            const auto reaches = [&](const Placeholder& light) { return light.sphere().overlaps(node->sphere()); };
            ASSERT_THAT(lightIds(*node), UnorderedElementsAreArray(idsWhere<LightPlaceholder>(reaches)));
        }
        for (int round = 0; round < 20; ++round) {
            const auto camera = makeRef<Camera>();
            camera->localTransform().setPosition(anywhere());
            camera->lookAt(anywhere(), {0, 1, 0});
            const Matrix4& view = camera->worldTransform().matrix();
            // Built from the fixture's projection, as `visibleIds` uses that one; `pick` below
            // goes by the camera's own lens.
            const Frustum frustum(view * projection);
            const auto inView = [&](const Placeholder& node) { return frustum.intersectsSphere(node.sphere()); };
            ASSERT_THAT(visibleIds(view), UnorderedElementsAreArray(idsWhere<MeshPlaceholder>(inView)));

            const Box3 box = Sphere{anywhere(), between(1, 20)}.box();
            std::vector<int> near;
            scene.forEachMeshNear(box, [&](MeshPlaceholder& node) { near.push_back(node.id()); });
            const auto meetsBox = [&](const Placeholder& node) { return node.sphere().overlapsBox(box); };
            ASSERT_THAT(near, UnorderedElementsAreArray(idsWhere<MeshPlaceholder>(meetsBox)));

            const Vector2 point{between(0, 100), between(0, 100)};
            const Segment segment = camera->pickSegment(point, {100, 100});
            // A miss counts as 1e9, so it sorts behind every real hit.
            const auto distance = [&](MeshPlaceholder* node) { return segmentHitsMesh(segment, *node).value_or(1e9f); };
            MeshPlaceholder* nearest = std::ranges::min(balls, {}, distance);
            // If all balls are missed, `min` still returns the first of them, which has to become
            // null to match `pick`.
            if (distance(nearest) == 1e9f) nearest = nullptr;
            ASSERT_EQ(camera->pick(scene, point, {100, 100}), nearest);
            picked += nearest != nullptr;
        }
    }
    // Guards against a run in which nearly every pick misses and the comparison above only matches
    // null with null.
    EXPECT_GT(picked, 10);
}

// No split can separate nodes that share a centre, so building must stop by itself even with
// limits as extreme as these.
TEST_F(Scenes, CoincidentAndAbsurdNodesLeaveTheTreeSmall) {
    scene.setTreeLimits({1 << 30, 0}, {1 << 30, 0});
    for (int i = 0; i < 3000; ++i) addBall(scene, {0, 0, 10}, false, i % 2 ? 1 : 1000);
    // NaN and infinity defeat comparisons, and the square of -3e38 overflows a float.
    for (const float odd : {NAN, INFINITY, -3e38f}) {
        addBall(scene, {odd, 0, 10});
        addBall(scene, {0, 0, 10}, false, odd);
        addLight({odd, odd, odd}, odd);
    }
    scene.buildTrees();
    // Only a lower bound, because whether the odd nodes count as visible is left open.
    EXPECT_GE(visibleIds().size(), 3000u);
}

// `odd` is the nearest but comes last, so material goes before distance. `far` is added twice yet
// listed once; the ball behind the camera and the invisible one are left out.
TEST_F(Scenes, OpaqueNodesComeByMaterialAndFrontToBack) {
    const auto other = makeRef<Material>();
    MeshPlaceholder &far = addBall(scene, {0, 0, 30}), &odd = addBall(scene, {0, 0, 5}),
                    &near = addBall(scene, {0, 0, 10});
    odd.setMeshAndMaterial(nullptr, other.get());
    scene.addMeshNode(far);
    addBall(scene, {0, 0, -10});
    addBall(scene, {0, 0, 20}).setVisible(false);
    scene.buildTrees();
    EXPECT_THAT(visibleIds(), ElementsAre(near.id(), far.id(), odd.id()));
}

// The last scene links back to the first, the second and itself in turn. Each loop must end with
// every node listed once.
TEST_F(Scenes, LinkedScenesAreWalkedOnceAndMayGo) {
    auto second = std::make_unique<Scene>();
    Scene third;
    scene.setLinkedScene(second.get());
    second->setLinkedScene(&third);
    const int ids[] = {addBall(scene, {0, 0, 5}).id(), addBall(*second, {0, 0, 6}).id(),
                       addBall(third, {0, 0, 7}).id()};
    for (Scene* back : {&scene, second.get(), &third}) {
        third.setLinkedScene(back);
        scene.buildTrees();
        EXPECT_THAT(visibleIds(), testing::ElementsAreArray(ids));
    }
    // Destroying the middle scene must clear the link to it at once, without a rebuild. The third
    // scene was reached only through it, so its ball goes too.
    second.reset();
    EXPECT_THAT(visibleIds(), ElementsAre(ids[0]));
}

// The `Ref`s keep the nodes alive after removal, so an entry left in a list would show up in the
// queries instead of vanishing with its node.
TEST_F(Scenes, RemovedNodesLeaveEveryListEvenWhileTheyLive) {
    const Ref<MeshPlaceholder> fixed = &addBall(scene, {0, 0, 5}), moving = &addBall(scene, {0, 0, 6}, true);
    const Ref<LightPlaceholder> lamp = &addLight({}, 20), torch = &addLight({}, 20, true);
    scene.addNode(*lamp);
    scene.buildTrees();
    // Dynamic lights come before static ones, and `lamp`, though added twice, appears once.
    EXPECT_THAT(lightIds(*fixed), ElementsAre(torch->id(), lamp->id()));
    fixed->setEnabled(true);
    scene.buildTrees();
    EXPECT_THAT(lightIds(*fixed), ElementsAre(torch->id(), lamp->id())) << "not twice";
    fixed->setEnabled(false);
    scene.buildTrees();

    scene.removeNode(*lamp);
    scene.removeNode(*torch);
    EXPECT_THAT(lightIds(*fixed), IsEmpty());
    EXPECT_THAT(lightIds(*moving), IsEmpty());
    // Moves the node far from where the tree filed it, so removal cannot rely on its present
    // position to find the entry.
    fixed->localTransform().setPosition({500, 0, 0});
    fixed->updateWorld();
    scene.removeNode(*fixed);
    scene.removeNode(*moving);
    // Back in view, where a forgotten entry would be found again.
    fixed->localTransform().setPosition({0, 0, 5});
    fixed->updateWorld();
    EXPECT_THAT(visibleIds(), IsEmpty());
    // Only the local `Ref` is left, so the scene gave up every reference it held.
    EXPECT_EQ(lamp->refCount(), 1);
}

// The first visit removes its own node and the next one, so `ids[1]` is skipped; the fourth ball's
// visit destroys the scene, which ends the walk. The id is read after each of these, so the walk
// must keep the current node alive until its visitor returns.
TEST_F(Scenes, AWalkSurvivesWhatItsVisitorDoes) {
    auto doomed = std::make_unique<Scene>();
    std::vector<int> ids, visited;
    for (int i = 0; i < 6; ++i) ids.push_back(addBall(*doomed, {}).id());
    doomed->forEachNode([&](Placeholder& node) {
        if (node.id() == ids[0]) doomed->removeNode(node), doomed->removeNode(*doomed->findNodeById(ids[1]));
        if (node.id() == ids[3]) doomed.reset();
        visited.push_back(node.id());
    });
    EXPECT_THAT(visited, ElementsAre(ids[0], ids[2], ids[3]));
}

// A new camera looks along +y with +x to the left. At distance 20 a right angle shows 20 units to
// each side, so x = 4 lies a fifth of the way out, at pixel 50 - 10 = 40. The near plane must not
// shift that. `behind` is also true past the far plane, as at 101.
TEST_F(Scenes, PickingFollowsTheLens) {
    MeshPlaceholder& target = addBall(scene, {4, 20, 0});
    const auto camera = makeRef<Camera>();
    for (const float near : {0.1f, 1.f, 8.f}) {
        camera->setPerspective(Pi / 2, 1, near, 100);
        EXPECT_EQ(camera->pick(scene, {40, 50}, {100, 100}), &target) << near;
        EXPECT_EQ(camera->pick(scene, {60, 50}, {100, 100}), nullptr) << near;
        EXPECT_FALSE(camera->projectToScreen({0, 50, 0}).behind) << near;
        EXPECT_TRUE(camera->projectToScreen({0, -50, 0}).behind) << near;
        EXPECT_TRUE(camera->projectToScreen({0, 101, 0}).behind) << near;
    }
    // Ten units across leave 5 to each side, so x = 4 is now four fifths of the way out, at pixel
    // 10.
    camera->setOrtho(10, 10, 1, 100);
    EXPECT_EQ(camera->pick(scene, {10, 50}, {100, 100}), &target);

    // The ball reaches from y = -20 to y = 10, so the segment starts inside it and can only hit
    // its far wall.
    MeshPlaceholder& room = addBall(scene, {0, -5, 0}, false, 15);
    EXPECT_EQ(camera->pick(scene, {50, 50}, {100, 100}), &room) << "its centre lies behind the camera";
}

} // namespace
} // namespace vek::test
