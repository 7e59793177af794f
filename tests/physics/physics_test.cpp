/*
 * Checks by Lua script how the physics world moves, rests, collides and calls back. The fixture
 * packs a small document, and `runs()` puts a common prelude before each script, whose `expect`
 * calls then decide the result. Node and body hold separate poses: `step()` moves the body, and
 * rendering carries its pose to the node, so a script calls `pose()` before it trusts a position.
 * Body commands act on the current node, so the order of `drop()` and `state()` calls decides
 * which body a `setp()` reaches.
 */
#include "physics/yard.h"

namespace vek::test {
namespace {

/// A cube of side 2 about the origin.
std::string cubeRecord() {
    std::vector<Vector3> corners;
    // Bits 0, 1 and 2 of the index choose the signs of x, y and z, so corner 5 is {1, -1, 1}; the
    // triangles below rely on this numbering.
    for (int i = 0; i < 8; ++i) corners.push_back({i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f});
    // Two triangles a face, in the order z = -1, z = 1, y = -1, y = 1, x = -1, x = 1. Each is
    // wound so that (b - a) x (c - a) points into the cube; a new triangle must keep that winding.
    return meshRecord("cube", corners, {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                        2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
}

/// A game whose document holds the floor mesh and the material "grey", with a scene "stage", a ball mesh and a mesh
/// node of the floor that is static. `drop(shape, x, y, z)` makes a dynamic ball node there; `run(steps)` steps the
/// world that often by 1/60 s; `pose()` renders, so that the current node takes its body's pose, and gives its
/// position.
class Physics : public testing::Test {
protected:
    Physics() {
        game_
            .entry(DocumentRecord{.materials = {text("grey") + materialRecord({0.5f, 0.5f, 0.5f, 1})},
                                  .meshes = {floorRecord(), cubeRecord()},
                                  .scenes = {text("hall") + scene_.bytes()}}
                       .bytes())
            .entry("");
    }

    // `drop()` leaves its new node current, so a `setp()` straight after it applies to that node
    // alone. It moves the node before making the body. The line break before `exit()` keeps a Lua
    // comment at the end of a script from swallowing the call.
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

    /// Away from the stage: a static floor, a crate of mass 4 at y = 5 with a box body, and a dynamic node whose
    /// shape makes no body.
    SceneRecord scene_{.nodes = {meshNodeWithPhysics({.position = {100, 0, 0}, .id = 1}, "floor", 2, 0, 0),
                                 meshNodeWithPhysics({.position = {100, 5, 0}, .id = 2}, "cube", 1, 4, 3),
                                 meshNodeWithPhysics({.position = {105, 5, 0}, .id = 3}, "cube", 1, 4, 7)}};
    // Each test gets a fixture of its own, so this game is shared only by the `runs()` calls of
    // one test, each of which goes through the whole prelude again.
    Game game_;
};

TEST_F(Physics, FreeFallAndForcesGiveTextbookVelocities) {
    // Each step changes the velocity first and then moves by the new one: two half seconds take y
    // from 50 to 47.5 and 42.5, not to the 45 of exact free fall. Gravity is then cleared, so that
    // force and torque act alone: 4 on a mass of 2 for 0.5 s adds 1 to x, and a torque of 3 gives
    // a spin of 1.5, a moment of inertia of 1.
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
    // `pairs` promises no order, so each round sets its own iteration count and uses its own z, 8
    // away from the pair that the other round leaves behind. Both shapes reach 1 from their
    // centre, hence the height of 1 at rest.
    EXPECT_TRUE(runs(R"(
        -- Both with the iterative step and with the exact one.
        for z, iterations in pairs{[-4] = 1, [4] = 0} do
            setp(1033, iterations)
            local ball, box = drop(2049, -3, 3, z), drop(2050, 3, 4, z)
            run(600)
            state(0x100101, ball) expectNear({getp(1541)}, {0, 0, 0}, 0.01) expectNear(pose(), {-3, 1, z}, 0.05)
            state(0x100101, box) expectNear({getp(1541)}, {0, 0, 0}, 0.01) expectNear(pose(), {3, 1, z}, 0.05)
        end
    )"));
}

// The exact solver cannot order the contacts of boxes placed exactly touching, and meets every bounce in full: columns
// once collapsed or hopped apart.
TEST_F(Physics, ExactStepsKeepColumnsStanding) {
    // Box i is centred at 2 * i - 1, so boxes of side 2 touch with neither gap nor overlap: 1, 3,
    // 5, 7 for four. Poses are compared every tenth step rather than at the end, so that a column
    // that hops and lands again still fails.
    for (const char* seconds : {"0.01", "1 / 60"})
        for (const char* height : {"4", "5", "8"})
            EXPECT_TRUE(runs(std::string("local seconds, height = ") + seconds + ", " + height + R"(
                setp(1033, 0)
                local column, placed = {}, {}
                for i = 1, height do column[i] = drop(2050, 0, 2 * i - 1, 0) placed[i] = pose() end
                for s = 1, 300 do
                    step(seconds)
                    if s % 10 == 0 then
                        for i, node in ipairs(column) do state(0x100101, node) expectNear(pose(), placed[i], 0.1) end
                    end
                end
            )")) << height
                 << " boxes, steps of " << seconds;
}

TEST_F(Physics, BounceAndFrictionChangeWhatTheyShould) {
    // `setp(5120, 0, 0)` reaches only `dull`, and `setp(1550, 0, 0)` only `sliding`, as each was
    // dropped last. The fall from 3 to about 1.04 ends at 6.26, so the bouncy ball must rise at
    // 3.76 and the dull one stay below 1.57. With mass 1 and a moment of inertia of 1, friction
    // moves 2 of the speed of 4 into spin: the ball rolls at 2, turning at -2 about z.
    EXPECT_TRUE(runs(R"(
        local bouncy, dull = drop(2049, -5, 3, 0), drop(2049, 5, 3, 0)
        setp(5120, 0, 0)
        local rises = {0, 0}
        for i = 1, 120 do
            step(1 / 60)
            for n, node in ipairs{bouncy, dull} do
                state(0x100101, node) local _, up = getp(1541) rises[n] = math.max(rises[n], up)
            end
        end
        -- A bounce of 0.6 returns that share of the speed of impact; without, only pushing out of the floor is left.
        local impact = math.sqrt(2 * 10 * (3 - 1.04))
        expectNear(rises[1], 0.6 * impact, 0.1)
        expect(rises[2] < impact / 4, true)

        -- With unlimited friction a sliding ball starts to roll; with none it slides on.
        local rolling, sliding = drop(2049, -5, 1.05, 5), drop(2049, 5, 1.05, 5)
        setp(1550, 0, 0)
        for _, node in ipairs{rolling, sliding} do state(0x100101, node) setp(5120, 0, 0) setp(1541, true, 4, 0, 0) end
        run(60)
        state(0x100101, rolling) expectNear({getp(1541)}, {2, 0, 0}, 0.2) expectNear({getp(1542)}, {0, 0, -2}, 0.2)
        state(0x100101, sliding) expectNear({getp(1541)}, {4, 0, 0}, 0.01) expectNear({getp(1542)}, {0, 0, 0})
    )"));
}

TEST_F(Physics, PosesPassBetweenNodeAndBody) {
    // After 30 steps the node still reads 20, since only rendering passes the fall on to it;
    // rendering twice must not move it again. After the script's move, a step of 0.1 s first adds
    // -1 to the kept velocity, hence (falling - 1) * 0.1. The child of the flattened parent sits 1
    // above it, so it reads 7 once the parent is at 6, although 30 steps would drop a free body by
    // 1.29.
    EXPECT_TRUE(runs(R"(
        local ball = drop(2049, 0, 20, 0)
        set(0x100101, 2052)
        run(30)
        expectNear(select(3, get(2306)), 20)
        local y = pose()[2]
        expect(y < 19, true)
        expectNear(pose()[2], y)
        -- A script that moves the node moves the body, which keeps its velocity.
        local _, falling = getp(1541)
        lock(0x100101) translate(true, 0, 30, 0) unlock()
        expectNear(select(3, get(2306)), 30)
        step(0.1)
        expectNear(pose()[2], 30 + (falling - 1) * 0.1, 0.01)

        -- The node keeps its scale, and a scene that builds its trees anew leaves the body where it is.
        lock(0x100101) scale(2, 2, 2) unlock() step(0.1) y = pose()[2]
        lock(0x101601) expectNear(get3(4864, get3(1024)), 2) unlock()
        set(262, 5637) expectNear(select(3, get(2306)), y)
        step(0.1) expect(pose()[2] < y, true)

        -- Under a flattened parent, the body keeps the place its node has there, however often it is drawn.
        state(257, "ball") local flat = new(0x100101) lock(0x100101) translate(true, 0, 5, 50) unlock()
        local child = drop(2049, 1, 6, 50)
        state(0x100000, child) set(5394, flat)
        state(0x100101, flat) lock(0x100101) scale(0, 1, 1) unlock()
        run(30) state(0x100101, child) pose() pose()
        state(0x100101, flat) lock(0x100101) translate(true, 0, 6, 50) unlock()
        state(0x100101, child) expectNear(select(3, get(2306)), 7, 0.1)
    )"));
}

// A scene that builds its trees once put every body back where its node last was, keeping its velocity, and so did an
// edit of the node, or of its parent, that turned or moved it from there.
TEST_F(Physics, TreeBuildsAndEditsLeaveBodiesWhereTheyAre) {
    // The expected height sums the steps: n of them fall 10 * n * (n + 1) / 2 / 60², which is 1.29
    // for 30 and 31.46 for all 150, still clear of the floor. As `steps` runs on through the
    // changes, a body put back by one of them fails there. Only the height is compared, because
    // the last change shifts the parent along x.
    EXPECT_TRUE(runs(R"(
        new(262, "later")
        state(257, "ball") local holder, other = new(0x100101), new(0x100101)
        local ball = drop(2049, 0, 40, 0)
        state(0x100000, ball) set(5394, holder)
        local steps = 0
        local function fallsOn(n, change)
            run(n) steps = steps + n
            change()
            state(0x100101, ball)
            expectNear(pose()[2], 40 - 10 * steps * (steps + 1) / 7200, 1e-3)
            expectNear({getp(1541)}, {0, -10 * steps / 60, 0}, 1e-3)
        end
        fallsOn(30, function() end) -- the scene's first render builds them
        fallsOn(30, function() kill(other) end)
        fallsOn(30, function() set(262, 5637) end)
        fallsOn(30, function() state(0x100101, ball) lock(0x100101) rotate(1, 0.5, 0, 1, 0) unlock() end)
        fallsOn(30, function() state(0x100101, holder) lock(0x100101) translate(false, 1, 0, 0) unlock() end)
    )"));
    // Nor does drawing a body's parent move it, here a ball at rest on the floor below the falling one.
    EXPECT_TRUE(runs(R"(
        local ball = drop(2049, 0, 40, 0)
        local rider = drop(2049, 5, 1.04, 0)
        state(0x100000, rider) set(5394, ball)
        for i = 1, 3 do run(30) state(0x100101, ball) pose() end
        state(0x100101, rider) expectNear(pose()[2], 1.04, 0.05)
    )"));
}

// A parent scaled by what is no number cannot carry a body: its node keeps the body's place, which is a number.
TEST_F(Physics, BodiesUnderAParentThatIsNoNumberGoOn) {
    // The factors are spliced in as text, so that Lua does the division and yields infinity and
    // NaN. The child must fall as if it had no parent, to 12 - 1.29 = 10.71.
    for (const char* factor : {"1 / 0", "0 / 0"})
        EXPECT_TRUE(runs(std::string("local factor = ") + factor + R"(
            state(257, "ball") local parent = new(0x100101) lock(0x100101) translate(true, -5, 10, 0) unlock()
            local child = drop(2049, -5, 12, 0)
            state(0x100000, child) set(5394, parent)
            state(0x100101, parent) lock(0x100101) scale(factor, factor, factor) unlock()
            state(0x100101, child)
            expectNear({select(2, get(2306))}, {-5, 12, 0}, 0.05)
            run(30)
            expectNear(pose(), {-5, 12 - 10 * 30 * 31 / 7200, 0}, 0.05)
            lock(0x100101) expectNear({get3(1024)}, {0, 1, 0}) unlock()
        )")) << factor;
}

// Each callback notes the node that it belongs to and the one in the previous-object slot.
constexpr std::string_view Touches = R"(
    touches = {}
    function touched()
        local me = get(5635, 0x100101) swap(0x100101) local other = get(5635, 0x100101) swap(0x100101)
        touches[#touches + 1] = me .. ">" .. other
    end
    function listen(node) state(0x100101, node) expect({addeventcb("touched", "OnColl", 1)}, {}) end
    function sensor(x, y, z)
        state(257, "ball") local node = new(0x100101)
        lock(0x100101) translate(true, x, y, z) unlock()
        set(4352, 2051)
        return node
    end
)";

TEST_F(Physics, CollisionCallbacksFireOnceAFrameWithThePartner) {
    // Two steps a frame over two frames log four touches, not eight. Of the sensors, `together`
    // has no callback, so its pair is logged once, from `apart`. The whole list is compared, so a
    // touch too many or out of order fails as well.
    EXPECT_TRUE(runs(std::string(Touches) + R"(
        local ball = drop(2049, 0, 1, 0)
        listen(ball) listen(floor)
        for frame = 1, 2 do step(1 / 60) step(1 / 60) tick() end
        expect(touches, {floor .. ">" .. ball, ball .. ">" .. floor, floor .. ">" .. ball, ball .. ">" .. floor})

        -- The tests fire the callbacks, and move nothing.
        touches = {} step(0) tick()
        local onFloor, nearBall = sensor(-5, 0.5, 0), sensor(0.5, 1, 0)
        local apart, together = sensor(-5, 8, 0), sensor(-5.5, 8, 0)
        for _, node in ipairs{onFloor, nearBall, apart} do listen(node) end
        state(0x100101, ball) local before = {getp(1541)}
        step(4352, 272) tick()
        step(4352, 274) tick()
        step(4352, 0) tick()
        expect(touches, {floor .. ">" .. onFloor, onFloor .. ">" .. floor, ball .. ">" .. nearBall,
                         nearBall .. ">" .. ball, apart .. ">" .. together})
        state(0x100101, ball) expect({getp(1541)}, before)
        state(0x100101, nearBall) set(4352, 0) touches = {} step(4352, 274) expect(touches, {})

        -- A body whose geometry is only tested stays where its node is.
        state(0x100101, apart) set(4352, 0)
        local lifted = drop(2049, 0, 20, 0) set(4352, 2051)
        run(60) touches = {} tick()
        local probe = sensor(0, 20, 0) listen(probe)
        step(4352, 0) expect(touches, {probe .. ">" .. lifted})
    )"));
}

// Contacts found where a body was would push it, after a callback moved it, with levers as long as the move.
TEST_F(Physics, ABodyThatACallbackMovesLeavesItsContacts) {
    // Callbacks are found by name, so each closure goes into `_G` and moves its own box. The
    // callback lifts the box by 29 in the middle of a step; what remains must be one step of
    // gravity, -10 / 60, and no spin, with either solver.
    EXPECT_TRUE(runs(R"(
        for n, iterations in ipairs{1, 0} do
            setp(1033, iterations)
            drop(2050, n * 4, 1, 0)
            run(2)
            _G["lift" .. n] = function() lock(0x100101) translate(true, n * 4, 30, 0) unlock() end
            addeventcb("lift" .. n, "oncoll", n)
            step(1 / 60) freecb(n)
            expectNear({getp(1541)}, {0, -10 / 60, 0}, 1e-3)
            expectNear({getp(1542)}, {0, 0, 0}, 1e-3)
        end
    )"));
}

TEST_F(Physics, CallbacksMayDestroyWhatTouchesAndStepInVain) {
    // The callback takes the physics from the floor, through the swap, and then kills its own
    // node. `other` must still hear of the touch found in that step, and `wrecked` stays 1 because
    // the steps inside the callback do nothing. Thirty steps without a floor reach about -5, hence
    // the bound of -4.
    EXPECT_TRUE(runs(std::string(Touches) + R"(
        local doomed, other = drop(2049, -2, 1, 0), drop(2049, 2, 1, 0)
        function wreck()
            step(1) step(4352, 0)
            swap(0x100101) setp(2052) swap(0x100101)
            kill(get(5635, 0x100101))
            wrecked = (wrecked or 0) + 1
        end
        state(0x100101, doomed) addeventcb("wreck", "oncoll", 2)
        listen(other)
        step(1 / 60) tick()
        expect({wrecked, touches}, {1, {other .. ">" .. floor}})
        -- The floor went from under the other ball, which falls now.
        run(30) tick() state(0x100101, other) expect(select(2, getp(1541)) < -4, true)
        setp(274, 2049, 1) setp(310) expect({getp(1541)}, {0, 0, 0})
    )"));
}

TEST_F(Physics, ACollisionCallbackThatAddsItselfAgainWaitsForTheNextTouch) {
    // The bound on `runs` turns an endless chain of callbacks into a failed expectation instead of
    // a hang. The counts 1, 1, 2 show that neither the same step nor the tick runs the new
    // callback, but the next step does.
    EXPECT_TRUE(runs(R"(
        runs = 0
        function again() runs = runs + 1 expect(runs < 100000, true) freecb() addeventcb("again", "oncoll", 1) end
        drop(2049, 0, 1, 0) addeventcb("again", "oncoll", 1)
        local seen = {}
        step(1 / 60) seen[1] = runs tick() seen[2] = runs step(1 / 60) seen[3] = runs
        expect(seen, {1, 1, 2})
    )"));
}

TEST_F(Physics, TimedStepsAreTheSameAtAnyFrameRate) {
    for (const char* pause : {"0.002", "0.03"}) {
        // The raw strings break inside `sleep()` to take in the pause. Speed is checked against
        // the counted steps, not the clock, as a sleep may overrun: 10 steps of 1/50 s give -2.
        // Without `steps > 4`, a run with no steps at all would pass.
        EXPECT_TRUE(runs(R"(
            local ball = drop(2049, 0, 500, 0)
            steps = 0 function count() steps = steps + 1 end
            addtimedcb(2048, 50, 3) addtimedcb("count", 50, 3) addtimedcb(5, 60, 1)
            for frame = 1, 12 do sleep()" +
                         std::string(pause) + R"() tick() end
            state(0x100101, ball)
            expect(steps > 4, true)
            expectNear({getp(1541)}, {0, -10 * steps / 50, 0}, 1e-4)
        )")) << pause;
    }
}

TEST_F(Physics, NodesWithPhysicsLoadCopyAndGo) {
    // The crate comes before the odd node in the scene, so it is the first entry under "cube". The
    // copy is still at rest after 10 steps; once given a body, 10 more take it to about -1.67.
    EXPECT_TRUE(runs(R"(
        state(262, "hall") render()
        nodes = {}
        function note()
            local mesh = get(0x100101, 314)
            nodes[mesh] = nodes[mesh] or {}
            table.insert(nodes[mesh], get(5635, 0x100101))
        end
        forevery(257, "note")
        local crate, odd = nodes.cube[1], nodes.cube[2]
        state(0x100101, odd) setp(1541, true, 1, 1, 1) expect({getp(1541)}, {0, 0, 0})
        state(0x100101, crate)
        run(240)
        expectNear({getp(1541)}, {0, 0, 0}, 0.01)
        expectNear(pose(), {100, 1, 0}, 0.05)
        -- A copy has physics of its kind, but none of its own until it is made anew.
        local copy = copy(0x100101) lock(0x100101) translate(true, 100, 9, 0) unlock()
        run(10) expect({getp(1541)}, {0, 0, 0})
        setp(274, 2050, 4) run(10) expect(select(2, getp(1541)) < -1, true)
        kill(crate) run(10)
        free(5634, 0) run(10) expect(get(5635, 0x100101), nil)
    )"));
}

TEST_F(Physics, ValuesThatCouldHarmTheWorldAreIgnored) {
    // Infinity and NaN must be refused, whereas `most` is finite and lies just under the largest
    // float, so it is arithmetic on it that overflows. `identity()` comes before each later move
    // because the node's transform still holds the NaN and the zero scale from above.
    EXPECT_TRUE(runs(R"(
        local nan, huge = 0 / 0, math.huge
        local ball = drop(2049, 0, 1.04, 0)
        setp(1541, true, nan, 0, 0) setp(1541, false, huge, 0, 0) setp(1542, true, 0, huge, 0) setp(1542, false, nan, 0, 0)
        setp(1543, nan) setp(1544, huge) setp(5120, nan, 1) setp(1550, nan, 0) setp(1550, huge, huge)
        setp(2048, nan, 0, 0) setp(4352, 0) setp(4352, 100000) setp(1033, -3)
        step(huge) step(nan) step(-1) step(1 / 60)
        expectNear({getp(2048)}, {0, -10, 0})
        expectNear({getp(1541)}, {0, 0, 0}, 0.2) expect({getp(1542)}, {0, 0, 0})
        for _, mass in ipairs{0, -1, nan, huge} do setp(274, 2049, mass) expect({getp(1541)}, {0, 0, 0}) end
        lock(0x100101) scale(0, 0, 0) unlock() setp(274, 2050, 1) step(1 / 60)
        lock(0x100101) translate(true, nan, 0, 0) unlock() step(1 / 60)
        local most = 3.4e38
        setp(274, 2049, most) setp(1541, false, most, most, 0) setp(1542, true, most, 0, 0) step(most) step(1 / 60)
        -- The extremes that are taken leave the world working.
        for _, mass in ipairs{1e-6, 1e12} do
            lock(0x100101) identity() translate(true, 0, 1.04, 0) unlock() setp(274, 2049, mass)
            setp(1541, false, 1e9, -1e9, 0) setp(1542, true, 1e9, 1e9, 1e9) setp(1542, false, 1e9, 0, 0)
            step(1000) setp(1541, true, 0, -1e9, 0) step(1 / 60) step(1000) step(1 / 60)
        end
        new(257, "empty", 0, 0, 0) new(0x100101) setp(272) setp(274, 2050, 1) step(1 / 60)
        expect({getp(1541)}, {0, 0, 0})
        step(4352, 0) step(4352, 272) step(4352, 274)
    )"));
}

} // namespace
} // namespace vek::test
