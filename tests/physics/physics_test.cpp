#include "support/game.h"
#include "world/records.h"

namespace vek::test {
namespace {

/// A square floor of side 20 at y = 0, solid below.
std::string floorRecord() {
    const std::vector<Vector3> corners = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}};
    return chunk(text("vekmesh"), text("floor"), counted(corners), std::vector(4, Vector3{0, 1, 0}), 2,
                 std::vector<int>{0, 1, 2, 0, 2, 3}, std::vector<int>{0, 0}, 1.f, 0, false);
}

/// A game whose document holds the floor mesh and the material "grey", with a scene "stage", a ball mesh and a mesh
/// node of the floor that is static. `drop(shape, x, y, z)` makes a dynamic ball node there; `run(steps)` steps the
/// world that often by 1/60 s; `pose()` renders, so that the current node takes its body's pose, and gives its position.
class Physics : public testing::Test {
protected:
    Physics() {
        game_.entry(DocumentRecord{.materials = {text("grey") + materialRecord({0.5f, 0.5f, 0.5f, 1})},
                                   .meshes = {floorRecord()}}
                        .bytes())
            .entry("");
    }

    testing::AssertionResult runs(const std::string& script) {
        return game_
            .run(R"(
        openWindow() new(5891, 0) load(262, "house") new(262, "stage") new(260, "eye")
        set(260, 262, 1, 1, 0.5, 100) lock(0x100104) translate(true, 0, 5, -30) unlock()
        state(261, "grey") state(257, "floor") floor = new(0x100101) setp(272)
        new(257, "ball", 2049, 12, 12)
        setp(2048, 0, -10, 0)
        render() -- builds the scene's trees, which puts every node where its own transform says
        function drop(shape, x, y, z, mass)
            state(257, "ball") local node = new(0x100101)
            lock(0x100101) translate(true, x, y, z) unlock()
            setp(274, shape, mass or 1)
            return node
        end
        function run(steps) for i = 1, steps do step(1 / 60) end end
        function pose() render() local r, x, y, z = get(2306) return {x, y, z} end
    )" + script + "\nexit()")
            .succeeded();
    }

    Game game_;
};

TEST_F(Physics, FreeFallAndForcesGiveTextbookVelocities) {
    EXPECT_TRUE(runs(R"(
        local ball = drop(2049, 0, 50, 0, 2)
        step(0.5) step(0.5)
        expectNear({getp(1541)}, {0, -10, 0})
        expectNear(pose(), {0, 42.5, 0}, 0.05)
        setp(1541, true, 1, 2, 3) expectNear({getp(1024)}, {1, 2, 3})
        setp(2048, 0, 0, 0) setp(1541, false, 4, 0, 0) setp(1542, false, 0, 0, 3) step(0.5)
        expectNear({getp(1541)}, {2, 2, 3})
        expectNear({getp(1542)}, {0, 0, 1.5})
        setp(1542, true, 0, 1, 0) expectNear({getp(1542)}, {0, 1, 0})
        expectNear({getp(2048)}, {0, 0, 0})
    )"));
}

TEST_F(Physics, BallsAndBoxesComeToRestOnAFloor) {
    EXPECT_TRUE(runs(R"(
        local ball = drop(2049, -3, 3, 0)
        local box = drop(2050, 3, 4, 0)
        run(600)
        state(0x100101, ball) expectNear({getp(1541)}, {0, 0, 0}, 0.01) expectNear(pose(), {-3, 1, 0}, 0.05)
        state(0x100101, box) expectNear({getp(1541)}, {0, 0, 0}, 0.01) expectNear(pose(), {3, 1, 0}, 0.05)
    )"));
}

} // namespace
} // namespace vek::test
