#include "physics/yard.h"

namespace vek::test {
namespace {

/// The yard of a loaded level, with a sphere mesh "ball" and a material "m" current, gravity, and a camera to render
/// with. `pose()` renders, so that the current node takes its body's pose, and gives its position; `level()` makes
/// the floor node of the level current.
class Hazards : public testing::Test {
protected:
    Hazards() { packYard(game_); }

    Outcome run(std::string_view script) {
        return game_.run(R"(
            openWindow(256, 256) stream("yard.dat") load("g") state(262, "yard")
            function note() level = level or get(5635, 0x100101) end forevery(257, "note")
            new(260, "eye") set(260, 262, 1, 1, 0.5, 100) lock(0x100104) translate(true, 0, 5, -30) unlock()
            new(257, "ball", 2049, 16, 16) new(261, "m")
            function pose() render() local r, x, y, z = get(2306) return {x, y, z} end
            function at(x, y, z) local node = new(0x100101) lock(0x100101) translate(true, x, y, z) unlock() return node end
        )" + std::string(script) +
                         "\nprint('survived') exit()");
    }

    Game game_;
};

// Each of these once ended the program inside the physics library.
TEST_F(Hazards, NoSceneEndsTheProgram) {
    const char* scripts[] = {
        // A sphere whose centre lies on the floor.
        "new(0x100101) setp(274, 2049, 1) step(0.01)",
        // The level's own floor made a body and then static again, by a code that no table lists, with a ball on it.
        R"(state(0x100101, level) setp(274, -1, 1048834) setp(5394, -1e30, 4610, 1806)
           at(2, 0, 2) setp(274, 2049, 1) step(540) step(0.01))",
        // A node scaled to nothing, which gets no ball; a box keeps the size of its mesh.
        R"(setp(2048, 0, -10, 0)
           at(0, 3, 0) lock(0x100101) scale(0, 0, 0) unlock() setp(274, 2049, 1) step(0.01)
           expect({getp(1541)}, {0, 0, 0}) setp(274, 2050, 1) step(0.01))",
        // A contact softness that cancels the ball's mass, so that the solver divides by nothing.
        R"(setp(2048, 0, -10, 0) at(2, 0.9, 2) setp(274, 2049, 1) setp(1544, -1 / 60)
           for i = 1, 60 do step(1 / 60) end)",
        // Contacts far softer, or far harder, than the bodies they join, stepped exactly.
        R"(setp(2048, 0, -10, 0) setp(1033, 0)
           for i = 1, 6 do at(i * 0.5, 0.5 + i * 0.3, 0) setp(274, 2050, 0.5) setp(1544, 1e30) end
           for i = 1, 120 do step(1 / 60) end)",
        R"(setp(2048, 0, -10, 0) setp(1033, 0)
           for i = 1, 6 do
               at(i * 0.5, 0.5 + i * 0.3, 0) setp(274, 2050, i % 2 == 0 and 1e-6 or 1e12) setp(1544, i % 3 == 0 and 1 or 0)
           end
           for i = 1, 120 do step(1e-9) step(1 / 60) step(1000) end)",
        // A pile of bodies in one place, stepped exactly, which would be one system of thousands of contacts.
        R"(for i = 1, 40 do at(i % 3 * 0.3, 0.5 + i % 5 * 0.2, 0) setp(274, 2050, 1) end
           setp(1033, 0) setp(4352, 256) step(0.01))",
        // Static nodes whose poses are refused, then tested only.
        R"(at(0, 5, 0) setp(274, 2049, 1)
           local s = at(3, 5, 0) setp(272)
           lock(0x100101) scale(0, 0, 0) unlock()
           new(0x100101) set(4352, 2051) step(0.01)
           state(0x100101, s) set(4352, 2051) step(4352, 272))",
        R"(local far = at(3, 1, 0) setp(272) lock(0x100101) translate(true, 1e30, 0, 0) unlock()
           at(-3, 1, 0) set(4352, 2051) state(0x100101, far) set(4352, 2051) step(4352, 0) step(4352, 272)
           at(1e10, 0, 0) setp(274, 2049, 1) step(0.01) step(4352, 274))",
        // Bodies turned by a hair and then flattened, whose axes rounding left in one plane.
        R"(for shape = 2049, 2050 do
               at(shape - 2049, 5, 0) setp(274, shape, 1)
               lock(0x100101) rotate(1, 1e-6, 0, 0, 1) rotate(1, 1e-9, 0, 1, 0) unlock()
               lock(0x100101) scale(0, 5, 1) unlock()
           end
           step(0.01))",
        // A box resting on a box, both turned by rounding, with each contact limit that the box collider trims to.
        R"(for limit = 1, 8 do
               setp(4352, limit)
               local lower = at(0, 1, 0) lock(0x100101) rotate(1, 1e-16, 0, 1, 0) unlock() setp(274, 2050, 1)
               local upper = at(0, 3, 0) lock(0x100101) rotate(1, 3e-16, 0, 0, 1) unlock() setp(274, 2050, 1)
               step(0.01) kill(lower) kill(upper)
           end)",
        // Meshes of a single triangle, tested against each other, alone and against static ones.
        R"(new(257, "one", 3, 1, 0) at(0, 0, 0) set(4352, 2051) at(0, 0, 0) set(4352, 2051) step(4352, 0)
           at(0, 0, 0) setp(272) step(4352, 272))",
    };
    for (const char* script : scripts) {
        const Outcome outcome = run(script);
        EXPECT_TRUE(outcome.succeeded()) << script << "\n" << outcome.err;
        EXPECT_NE(outcome.out.find("survived"), std::string::npos) << script;
    }
}

TEST_F(Hazards, BodiesThatStartInTheFloorArePushedOutOfIt) {
    EXPECT_TRUE(run(R"(
        setp(2048, 0, -10, 0)
        -- On a triangle, on the edge between two, on a corner, and a hair's breadth above: all come to rest on top.
        local balls = {}
        for n, start in ipairs{{3, 0, -2}, {0, 0, 0}, {10, 0, 10}, {-4, 1e-4, 6}} do
            balls[n] = at(start[1], start[2], start[3]) setp(274, 2049, 1)
        end
        -- A box about the floor's plane too.
        local box = at(6, 0, -6) setp(274, 2050, 1)
        step(1 / 60)
        for _, node in ipairs(balls) do state(0x100101, node) expect(select(2, getp(1541)) > 1, true) end
        for i = 1, 600 do step(1 / 60) end
        for _, node in ipairs(balls) do
            state(0x100101, node) expectNear(pose()[2], 1.033, 0.01) expectNear({getp(1541)}, {0, 0, 0}, 0.01)
        end
        state(0x100101, box) expectNear(pose()[2], 1, 0.01)
    )")
                    .succeeded());
}

TEST_F(Hazards, WhatCannotBePlacedTakesPartInNothing) {
    EXPECT_TRUE(run(R"(
        setp(2048, 0, -10, 0)
        -- A static ball moved out of reach, and one made there, hold nothing up.
        at(-5, 0, 0) setp(272) lock(0x100101) translate(true, 1e30, 0, 0) unlock()
        at(1e30, 0, 0) setp(272)
        local dropped = {at(-5, 4, 0), at(0, 4, 0)}
        for _, node in ipairs(dropped) do state(0x100101, node) setp(274, 2049, 1) end
        -- A body whose node is flattened still goes where its node is put, and so does a static node grown too big
        -- to measure in single precision, which then holds up a ball.
        at(5, 1.04, 5) setp(274, 2049, 1)
        lock(0x100101) rotate(1, 0, 90, 0) scale(1, 0, 1) translate(true, 5, 8, 5) unlock()
        expectNear(pose(), {5, 8, 5}, 0.05)
        state(257, "floor") at(0, 3, 0) setp(272) lock(0x100101) scale(1e20, 1e20, 1e20) translate(true, 40, 3, 0) unlock()
        state(257, "ball") local held = at(40, 6, 0) setp(274, 2049, 1)
        -- A body whose node is then grown beyond what the square of a float holds keeps a pose that is a number.
        local grown = at(-200, 5, 0) setp(274, 2049, 1) lock(0x100101) scale(1e20, 1e20, 1e20) unlock()
        for i = 1, 600 do step(1 / 60) end
        state(0x100101, grown) for _, v in ipairs(pose()) do expect(math.abs(v) < math.huge, true) end
        for _, node in ipairs(dropped) do state(0x100101, node) expectNear(pose()[2], 1.033, 0.01) end
        state(0x100101, held) expectNear(pose()[2], 4.033, 0.01)
        -- A body made out of reach was never placed; its node once took its scale again at every render.
        local unplaced = at(1e10, 0, 0) lock(0x100101) scale(2, 2, 2) unlock() setp(274, 2049, 1)
        for i = 1, 10 do pose() end
        lock(0x100101) expectNear(get3(4864, get3(1024)), 2) unlock()
    )")
                    .succeeded());
}

} // namespace
} // namespace vek::test
