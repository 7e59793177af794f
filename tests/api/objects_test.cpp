/*
 * Runs Lua scripts against the game's object calls and checks what these return, refuse or leave
 * behind, from making and naming objects to editing their matrices. A test hands a script to a
 * `Game`; `expect` compares values in Lua, and the C++ side judges the outcome as a whole. Calls
 * work on the current selection, so the order of statements within a script matters.
 */
#include "support/game.h"
#include "world/records.h"

namespace vek::test {
namespace {

// What the set-up makes stays current, so a node that the script makes next takes the ball and the
// red material.
testing::AssertionResult runsOnStage(const std::string& script) {
    return Game()
        .run("new(5891, 1) new(262, 'stage') new(257, 'ball', 2049, 8, 8) new(261, 'red') " + script)
        .succeeded();
}

// The pattern `%w+%b()` cuts each list into single calls, which are loaded and run one by one. A
// call's text is compared along with its outcome, so a failure names the call.
TEST(Objects, CallsWithoutTheirObjectsDeclineOrDoNothing) {
    EXPECT_TRUE(Game()
                    .run(R"lua(
        local function check(outcome, calls)
            for call in calls:gmatch("%w+%b()") do
                local results = {loadstring("return " .. call)()}
                expect({call, declined(results[1]) and "declines" or #results == 0 and "nothing"}, {call, outcome})
            end
        end
        check("declines", [[
            new(258) new(260, "a") new(261, "a") new(262, "a") new(279, "a", 1) new(2312, "a", 8, 8) new(5639, "a", 8, 8)
            new(0x100000) new(0x100101) copy(258) copy(260) copy(261) copy(262) copy(5888) copy(0x100000) copy(0x100101)
            free(261) free(263) get(260, 279, 0, 0, 0) get(261, 136274, "a") get(279, 281)
            get(540) get(541) get(545) get(0x10011B) get(0x100000, 1042) get(0x100101, 314) get(258, 4864)
            get(0x100801, 4864) set(2052, 1) set(263, 4866, true) set(5394, 0) set(21, 260) set(0x100102, 2051)
            set(261, 4609) set(4873, 1)
            get(283, 1, 2) get(5635, 12345) set(310, true)]])
        check("nothing", [[
            new(257, "a", 769) new(279, "a") new(279, 1024, 1, 1) copy(279) free(5634, 9) add(258) add(1032) kill(5)
            kill(262, true) set(276, 1, 2, 3) set(258, 1) set(4865, 258) set(257, 2051) set(311, true)
            set(260, 12345) set(262, 12345) set(136273, 99, 1) set3d(12345) get(5635, 257) load(263, "a") load(1)
            render() rendert(262) trail() anim(288) lock(0x101601) unlock() clear(4865) translate(true, 1, 2, 3)
            get3(279) addeventcb("a", "OnVisible", 1)]])
        expect({get(311), get(136273, "a", "b"), load(262, "a"), lock(0x100101), lock(261), lock(263), lock(18)},
               {false, false, false, 0, 0, 0, 0})
    )lua")
                    .succeeded());
}

// The case with two `lock(261)` calls first makes a document and a material, as the first lock has
// to succeed before the second can find something locked. The others fail on their single call.
TEST(Objects, BadCallsAreFatal) {
    const char* const cases[][2] = {
        {"state(12345)", "invalid call to 'state' (one parameter call) - state <-- line 1"},
        {"swap(283)", "invalid call to 'swap'"},
        {"clear(314)", "invalid call to 'clear'"},
        {"add(12345)", "invalid call to 'add' (unknown first parameter) - add <-- line 1"},
        {"anim(1)", "invalid call to 'anim' (unknown first parameter) -> anim <-- line 1"},
        {"lock(1)", "invalid call to 'lock' (invalid parameter) -> lock <-- line 1"},
        {"new(5891, 0) new(261) lock(261) lock(261)", "invalid call to 'lock' (something already is locked) -> "},
        {"get(5200, 279)", "invalid call to get(cNAME, cPOS) (no position path in state) -> get <-- line 1"},
        {"get(5200, 0x100105)", "invalid call to get(cNAME, cMATERIALP) (no mesh-placeholder in state) -> "},
        {"get(5200, 1)", "invalid call to get(cNAME, ...) (unknown second parameter) -> "},
        {"get(258, 1)", "invalid call to get(cLIGHTP, ...) (unknown second parameter) -> "},
        {"get(2306)", "invalid call to get(cLIGHTP, ...) (unknown second parameter) -> get <-- line 1"},
        {"get(0x100800, 1)", "invalid call to get(cSOUNDP, ...) (unknown second parameter) -> "},
    };
    for (const auto& [script, message] : cases) EXPECT_TRUE(Game().run(script).failedWith(message));
}

// A number given as a name reads back as text, so 7 becomes "7". In a Lua table only the last call
// keeps all its results: `get(258, 4864)` gives the first 25, and `get(2307)` the second 25 with
// the three zeros.
TEST(Objects, AreNamedCopiedAndMeasured) {
    EXPECT_TRUE(runsOnStage(R"(
        new(0x100101) new(258, 7) set(0x100102, 4864, 25) new(260, "eye") new(279, "walk")
        expect({get(5200, 0x100101), get(5200, 0x100105), get(5200, 0x100102)}, {"ball", "red", "7"})
        for _, kind in ipairs{260, 261, 262, 279, 0x100102} do
            copy(kind, "twin") expect(get(5200, kind), "twin")
            copy(kind) expect(get(5200, kind), '(name unspecified)')
        end
        expect({get(258, 4864), get(2307)}, {25, 25, 0, 0, 0})

        new(257, "ring", 768, 3, 1, 16, 16) set(257, 257) clear(0x100000)
        lock(0x100101) translate(true, 0, 100, 0) unlock()
        set(0x100000, 2052) copy(0x100101)
        expect({get(5200, 0x100101), get(0x100101, 2051), get(0x100101, 314)}, {"ring", false, ""})
        expectNear({get(0x100801)}, {4, 0, 100, 0}, 0.3)
        new(257, "five arguments make it a count", 769, 0, 0) new(0x100101)
        expect(get(2306) > 1e30, true)
    )"));
}

// Trailing nils leave no entry in a Lua table, so `{5, 5}` also says that the last two scores are
// nil. The second node is still found after one `kill` and gone, with its global table, after two.
// A freed material can no longer be selected by name, yet the node that uses it still reports
// "red".
TEST(Objects, AreKilledAndFreed) {
    EXPECT_TRUE(runsOnStage(R"(
        local first, second, light = new(0x100101), new(0x100101), new(258)
        get(540).score = 5
        expect({get(0x10021C).score, _G["mesh_" .. second .. "_vek"].score, get(541).score, get(545).score}, {5, 5})
        new(262, "other") add(0x100101)
        kill(first)
        expect({get(5635, 0x100101), state(0x100101, first)}, {nil, false})
        kill(second) expect(state(0x100101, second), second)
        kill(second) expect({state(0x100101, second), _G["mesh_" .. second .. "_vek"]}, {false})
        state(262, "stage") kill(light, 0) expect(forevery(258), true)
        kill(262, false) expect(forevery(258), false)

        new(0x100101) free(261)
        expect({state(261, "red"), get(5200, 0x100105)}, {false, "red"})
        new(5897, 2) new(5639, "target", 4, 4) free(263)
        expect({get(5635, 263), state(263, "target")}, {nil, false})
        free(5634, 1)
        expect({forevery(5891), forevery(5897)}, {false, true})
    )"));
}

TEST(Objects, ANodeFromAFileGetsTheTableThatItsRecordSaysItHad) {
    // The node refers to "floor" and "red" by name, so the document around it brings a mesh and a
    // material so named. The script makes no table itself: `touch` writes into the one that the
    // record asks for.
    const std::string node = meshNodeRecord({.tableMade = true}, "floor", "red");
    Game game;
    game.entry(DocumentRecord{.materials = {text("red") + materialRecord({1, 0, 0, 1})},
                              .meshes = {squaresRecord("floor")},
                              .scenes = {text("room") + SceneRecord{{node}}.bytes()}}
                   .bytes())
        .entry("");
    game.check(R"(
        new(5891, 0) load(262, "house") state(262, "room")
        function touch() get(540).score = 5 visited = get(0x10021C).score end
        forevery(257, "touch")
        expect(visited, 5)
    )");
}

// Taking a parent leaves the node in its place: at 1 under a pivot at 10, its offset is -9. The
// pivot moves by 5 to 15, which carries the node to 6, and its own move of 100 takes it to 106.
// The snapshot restores the offset, so the node returns to 6 and not to 1. Once it has no parent,
// it stays there while the pivot moves on.
TEST(Objects, NodesHaveParentsSnapshotsAndOwners) {
    EXPECT_TRUE(runsOnStage(R"(
        local function move(x) lock(0x100000) translate(false, x, 0, 0) unlock() end
        local function worldX() lock(0x101601) local x = get3(279) unlock() return x end
        local pivot = new(0x100000) move(10)
        local node = new(0x100101) state(0x100101) move(1) set(5394, pivot)
        local snapshot = get(21, 0x100000)
        expect({declined(set(5394, 9999)), worldX()}, {true, 1})
        state(0x100000, pivot) set(5394, node) move(5) expect(worldX(), 6)
        state(0x100101) move(100) set(21, 0x100000, newproxy()) expect(worldX(), 106)
        set(21, 0x100000, snapshot) expect(worldX(), 6)
        set(5394, 0) state(0x100000, pivot) move(5) expect(worldX(), 6)

        new(258)
        hero = GAMEOBJECT:new("hero")
        function hero:init() set(0x100000, 1042) set(0x100102, 1042) end
        set(0x100101, 1042) hero:start()
        expect({get(0x100000, 1042) == hero, get(258, 1042) == hero, get(0x100101, 1042)}, {true, true, false})
    )"));
}

// Each edit starts from a scale of 2 and the position {1, 0, 0}. The inverse therefore has the
// axis 1/2 and the position -1/2, and {1, 2, 3} taken through the matrix becomes {2 + 1, 4, 6}.
// With 0 as its first argument, `rotate` swings the position round the origin too; with 1 it
// leaves the position alone; with 2 the axis comes out with length 1 instead of 2.
TEST(Matrices, EditTheLockedTransform) {
    EXPECT_TRUE(runsOnStage(R"(
        local node, quarter = new(0x100000), math.pi / 2
        local function check(edit, xAxis, position)
            expect(lock(0x100000), node)
            identity() scale(2, 2, 2) translate(true, 1, 0, 0) edit()
            expectNear({{get3(1025)}, {get3(279)}}, {xAxis, position})
            unlock()
        end
        check(function() expect({translate(false, 1, 2, 3)}, {2, 2, 3}) end, {2, 0, 0}, {2, 2, 3})
        check(function() rotate(0, quarter, 0, 0, 1) end, {0, 2, 0}, {0, 1, 0})
        check(function() rotate(1, quarter, 0, 0, 1) end, {0, 2, 0}, {1, 0, 0})
        check(function() rotate(2, quarter, 0, 0, 1) end, {0, 1, 0}, {1, 0, 0})
        check(function() rotate(0, quarter, 0, 0) end, {0, 0, -2}, {0, 0, -1})
        check(function() rotate(1, quarter, 0, 0) end, {0, 0, -2}, {1, 0, 0})
        check(function() rotate(4617, quarter, 0, 0) end, {0, 0, -1}, {1, 0, 0})
        check(function() rotate(2, quarter, 0, 0) end, {0, 0, -1}, {0, 0, 0})
        check(function() rotate(quarter, 0, 0, 7, 8, 9) end, {0, 0, -2}, {1, 0, 0})
        check(function() rotate(quarter, 0, 0, 1, 7, 8, 9) end, {0, 2, 0}, {1, 0, 0})
        check(inverse, {0.5, 0, 0}, {-0.5, 0, 0})
        check(function() set3(1024, 3, 2, 0) transpose() end, {2, 3, 0}, {0, 0, 0})
        check(function() lookat(1, 0, 5, 0, 1, 0) end, {1, 0, 0}, {-1, 0, 0})
        check(function() set3(0, get3(4617, 1, 2, 3)) matrix(1) end, {2, 0, 0}, {3, 4, 6})
        expect({get3(4864, 3, 4, 0)}, {5})
    )"));
}

// The node still reads {0, 0, 0} while its edit is open. Killing it ends the edit: `translate`
// returns nothing, and the next `lock` is accepted without an `unlock`, although a second lock on
// an open edit is fatal.
TEST(Matrices, OnlyUnlockMovesANode) {
    EXPECT_TRUE(runsOnStage(R"(
        local node = new(0x100101)
        lock(0x100101) scale(2, 2, 2) translate(true, 1, 2, 3)
        expect({get3(5655)}, {0, 0, 0})
        unlock()
        expect({get3(5655)}, {2, 4, 6})
        lock(5633) translate(true, 9, 9, 9) unlock()
        expect({get3(5655)}, {2, 4, 6})

        lock(0x100101) kill(node)
        expect({translate(true, 1, 1, 1)}, {})
        expect(lock(265), 0) translate(true, 4, 5, 6) unlock()
        lock(265) expect({get3(279)}, {4, 5, 6}) free(5634, 1) unlock()
    )"));
}

// If the thread's `unlock` closed the main script's edit, the later `translate` would be lost and
// the node would not read {1, 2, 3}.
TEST(Matrices, AnotherThreadsPauseLeavesAnEditOpen) {
    EXPECT_TRUE(runsOnStage(R"(
        new(0x100101) lock(0x100101)
        function pauser() lock(17) unlock(17) done = true end
        new(5632, "pauser")
        repeat sleep(1) until done
        translate(true, 1, 2, 3) unlock()
        expect({get3(5655)}, {1, 2, 3})
    )"));
}

// At 0.5 of a length of 2, the path is a quarter of the way from 0 to 10. The straight reading
// gives 2.5, and the cosine one 10 * (1 - cos 45°) / 2 = 1.464. On the copy, 3 lies past the end
// and gives the same as 1.5.
TEST(Matrices, EvaluateTheCurrentPath) {
    EXPECT_TRUE(runsOnStage(R"(
        expect({get3(279, 1)}, {0, 0, 0})
        new(279, "walk") new(279, 1025, 0, 0) new(279, 1025, 10, 2, 0, 0, 0) new(279, 1026, 7, 1) new(279, 1027, 1, 9)
        expect(get(279, 281), 2)
        expectNear({{get3(279, 0.5)}, {get3(1, nil, 0.5)}, {get3(0, nil, 0.5)}}, {{0, 2.031, 7}, {0, 1.464, 7}, {0, 2.5, 7}})
        copy(279)
        expect({{get3(279, 1.5)}, {get3(279, 3)}}, {{0, 7.5, 7}, {0, 7.5, 7}})
    )"));
}

} // namespace
} // namespace vek::test
