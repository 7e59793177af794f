/*
 * Checks how scripts select, walk, save and restore the current objects, and what happens when a
 * selected object is gone. `Stage` opens the scripts of `runsOnStage` with a few current objects
 * and two helpers: `current` reads a selection, and `visited` collects the ids that a walk passes.
 * A walk changes the selection as it goes and calls back by name, so callbacks such as `note` and
 * `step` have to be globals.
 */
#include "support/game.h"

namespace vek::test {
namespace {

/// A document with a scene, a mesh and a material, all current.
const std::string Stage = R"(
    document = new(5891, 1, "level") scene = new(262, "stage") mesh = new(257, "ball", 769) material = new(261, "red")
    function current(kind) return (get(5635, kind)) end
    function visited(kind, slot, extra)
        local ids = {}
        function note() ids[#ids + 1] = current(slot) end
        local result = forevery(kind, "note", extra)
        return ids, result
    end
)";

testing::AssertionResult runsOnStage(const std::string& script) {
    return Game().run(Stage + script).succeeded();
}

// A failed `state` clears the selection, so the loop tries 9999 before each key to be sure that
// the hit which follows is new. A key may be an id, its text or a name in another letter case. A
// container's name switches both kinds of container, its id just one: after `state(0, document)`
// the mesh of "level" and the target of "other" are both in reach.
TEST(State, SelectsByIdAndByName) {
    EXPECT_TRUE(runsOnStage(R"(
        local objects = {[257] = mesh, [260] = new(260, "eye"), [261] = material, [279] = new(279, "walk"),
                         [5888] = new(5888, "smoke", 50), [5889] = new(11777, 0, "chimney")}
        local names = {[257] = "BALL", [260] = "Eye", [261] = "looks/Red", [279] = "WALK", [5888] = "Smoke",
                       [5889] = "CHIMNEY"}
        for kind, id in pairs(objects) do
            for _, key in ipairs{id, names[kind], tostring(id)} do
                expect({state(kind, 9999), current(kind)}, {false})
                expect({state(-kind, key), current(kind)}, {id, id})
            end
            expect({state(kind, "???"), current(kind)}, {false})
        end
        expect({state(262, 9999), state(262, "STAGE"), state(258, "none"), state(12345, 7), state(12345, "x")},
               {false, scene, false, 7, 0})

        local set = new(5897, 1, "Level") new(5891, 2, "other") new(5897, 2, "other")
        local target = new(5639, "target", 8, 8)
        expect({state(0, "LEVEL"), state(257, "ball"), state(263, "target")}, {0, mesh, false})
        expect({state(5634, "other"), state(257, "ball"), state(263, "target")}, {0, false, target})
        expect({state(263, 9999), current(263)}, {9999})
        expect({state(0, document), state(257, "ball"), state(263, "target")}, {document, mesh, target})
        expect({state(0, set), state(263, "target")}, {set, false})
    )"));
}

// The eight textures share the name "t", so their ids tell them apart: each code in the second
// list must lead to the texture that was set under the code at the same place in the first. With
// no node selected, `state(514)` returns 0 and leaves the current mesh as it was.
TEST(State, SelectsNodesAndWhatTheyLeadTo) {
    EXPECT_TRUE(runsOnStage(R"(
        local node, light, pivot, camera = new(0x100101), new(258), new(0x100000), new(260, "eye")
        clear(0x100101) clear(0x100102)
        expect({state(0x100000, node), current(0x100101), current(0x100102)}, {node, node})
        expect({state(0x100000, light), current(0x100102)}, {light, light})
        expect({state(0x100000, camera), state(0x100102, node), state(0x100101, pivot)}, {camera, false, false})
        new(262, "elsewhere")
        expect({state(0x100000, node), state(0x100102, light), state(0x100101, node)}, {false, false, node})
        expect({state(0x100101), current(0x100000), state(260), current(0x100000)}, {node, node, camera, camera})

        new(5897, 1)
        local textures = {}
        for slot, code in ipairs{263, 521, 540, 545, 264, 265, 266, 267} do
            textures[slot] = new(5639, "t", 1, 1) set(261, code)
        end
        clear(257) clear(261)
        expect({state(514), current(257), state(518), current(261)}, {mesh, mesh, material, material})
        for slot, code in ipairs{524, 5655, 538, 543, 266, 267, 268, 269} do
            expect({state(code), current(263)}, {0, textures[slot]})
        end
        clear(0x100101)
        expect({state(514), current(257)}, {0, mesh})
    )"));
}

// Each of the three ways to restore is tried after the material, the number and the table have
// changed. `rawequal` asks for the very same table, not for one with equal contents. The loop uses
// up the one `push`, so the `pop` after it has nothing left to restore and must do no harm.
TEST(State, KeepsAndRestoresSelections) {
    EXPECT_TRUE(runsOnStage(R"(
        set(314, 5)
        local own, copy, handle = get(283), state(4617), state(4617, 261)
        addeventcb("remembered", "onpre", 1)
        expect({rawequal(own, vek_tab_2), rawequal(own, get(283)), get(283, "mesh")}, {true, true, mesh})
        push()
        for _, restore in ipairs{pop, function() state(4616, copy) end, function() state("Remembered") end} do
            new(261, "blue") set(314, 6) clear(283)
            expect(rawequal(get(283), own), false)
            collectgarbage() restore()
            expect({current(261), get(314), rawequal(get(283), own)}, {material, 5, true})
        end
        pop()
        new(261, "green") state(261, handle)
        expect({current(261), handle == state(4617, 261)}, {material, true})
        swap(261) expect(current(261), nil)
        swap(261) expect(current(261), material)
    )"));
}

// `copy` is a saved selection that `state(4616, ...)` may rightly take, so only the other values
// are tried there. Once the document is freed, neither `handle` nor `copy` may bring back what it
// held, or take the new "heir" for it. The last lines call `__gc` twice by hand and strip a
// metatable, so clean-up is run too often on one value and is cut off from another.
TEST(State, CannotBeTrickedIntoAWrongOrFreedObject) {
    EXPECT_TRUE(runsOnStage(R"(
        local handle, copy = state(4617, 261), state(4617)
        local forged = newproxy() debug.setmetatable(forged, getmetatable(copy))
        for _, value in ipairs{handle, copy, forged, io.stdout} do
            state(257, value)
            if value ~= copy then state(4616, value) end
            expect(current(257), mesh)
        end
        swap(261) swap(257)
        expect(current(257), nil)

        free(5634, 1) new(5891, 1) new(261, "heir")
        state(261, handle) expect(current(261), nil)
        state(4616, copy) expect({current(257), current(261)}, {})
        getmetatable(copy).__gc(copy) getmetatable(copy).__gc(copy) state(4616, copy)
        debug.setmetatable(state(4617), nil) collectgarbage() free(5634, 1)
    )"));
}

// `near` and `far` share a mesh, which `visited(514, 257)` passes once. A walk's result is
// separate from what it visited: with the lamp alone left, the walk over 274 passes it and still
// returns false. The extra `true` reaches `near` although the current scene is the empty one. A
// call in parentheses is cut to its first value, the ids.
TEST(State, WalksEachKind) {
    EXPECT_TRUE(runsOnStage(R"(
        local function at(x) lock(0x100101) translate(true, x, 0, 0) unlock() end
        local lamp, near = new(258), new(0x100101) set(0x100101, 272)
        local pivot, far = new(0x100000), new(0x100101) at(5)
        local box, touching = new(257, "box", 770), new(0x100101) at(1)
        expect({visited(0x100000, 0x100000)}, {{lamp, near, pivot, far, touching}, true})
        expect({visited(257, 0x100101)}, {{near, far, touching}, true})
        expect({visited(258, 0x100102), (visited(0x100102, 0x100102))}, {{lamp}, {lamp}})
        expect({visited(5637, 0x100101)}, {{near, touching}, true})
        expect({visited(514, 257)}, {{mesh, box}, true})
        set(262, 5637)
        expect({visited(272, 0x100000)}, {{near}, true})
        expect({visited(274, 0x100000)}, {{far, touching, lamp}, true})
        kill(far) kill(touching)
        expect({visited(274, 0x100000)}, {{lamp}, false})

        local smoke, chimney = new(5888, "smoke", 50), new(11777, 0)
        expect({visited(5888, 5888), (visited(5889, 5889))}, {{smoke}, {chimney}})
        state(257, mesh) new(262, "empty") new(279, "unmarked")
        expect({visited(0x100101, 0x100101)}, {{}, false})
        expect({visited(0x100101, 0x100101, true)}, {{near}, true})
        expect({forevery(279), forevery(12345), forevery(262), get(5200, 262)}, {false, false, true, "empty"})

        new(5891, 2) local other = new(261, "other")
        function note() forevery(261) seen[#seen + 1] = current(261) end
        seen = {} forevery(5891, "note") expect(seen, {material, other})
        seen = {} forevery(5891, "note", 2) expect(seen, {other})
        expect({forevery(5891, "note", 3), forevery(5897), forevery(7682)}, {false, false, false})
    )"));
}

// Objects added during a walk are not visited: "red", "b" and "c" give 3 calls although each call
// makes a copy, and the copies make the last of these walks 6 long. In the loop, the first call
// frees the document that is being walked, so the count has to stop at 1.
TEST(State, AWalkSurvivesItsCallback) {
    EXPECT_TRUE(runsOnStage(R"(
        local function count(kind, action)
            local calls = 0
            function step() calls = calls + 1 action() end
            forevery(kind, "step")
            return calls
        end
        new(258) new(0x100101) new(258) new(261, "b") new(261, "c")
        expect(count(258, function() kill(current(0x100102)) end), 2)
        expect(count(261, function() copy(261) end), 3)
        expect(pcall(count, 261, error), false)
        expect(count(261, function() free(261) end), 6)
        expect(forevery(261), false)
        for _, kind in ipairs{257, 262, 274, 514, 5637, 5891, 0x100000, 0x100101} do
            free(5634, 1)
            for i = 1, 2 do
                new(5891, 1) new(261, "m") new(257, "a", 769) new(257, "b", 769) new(262, "a") new(262, "b")
                new(0x100101) new(0x100101) new(258)
            end
            expect(count(kind, function() free(5634, 1) end), 1)
        end
    )"));
}

// The parts fill one sentence: the first case expects "invalid call to 'state(cCAM)' (trying to
// set state placeholder without having a camera in the state)". The last two cases make the same
// call, but once a document exists, a scene is all that is still asked for.
TEST(State, NamesWhatIsMissing) {
    const struct {
        const char *script, *call, *what, *needed;
    } cases[] = {
        {"state(260)", "state(cCAM)", "state placeholder", "a camera"},
        {"state(5889)", "state(cEMIT)", "state placeholder", "a particle emitter"},
        {"state(0x100102)", "state(cLIGHTP)", "state placeholder", "a light-placeholder"},
        {"state(262, 5)", "state", "scene", "a 3D container"},
        {"state(257, 'a')", "state", "mesh by name", "a 3D container"},
        {"state(0x100101, 5)", "state", "mesh-placeholder", "a scene"},
        {"state(5888, 5)", "state(cPARTICLE, ...)", "particle-system", "a scene or a 3D container"},
        {"state(5889, 'a')", "state(cEMIT, ...)", "particle-emitter by name", "a scene or 3D container"},
        {"new(5891, 0) state(5889, 'a')", "state(cEMIT, ...)", "particle-emitter by name", "a scene"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Game().run(c.script).failedWith(std::string("invalid call to '") + c.call + "' (trying to set " +
                                                    c.what + " without having " + c.needed +
                                                    " in the state) - state <-- line 1"));
}

} // namespace
} // namespace vek::test
