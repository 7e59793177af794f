/*
 * Checks which steps a frame takes and in which order, and how pauses, other threads, a lost
 * device and the end of the game cut across it. The scripts note what happened in globals, traces
 * or printed text, which `expect` or the C++ side then compares. Threads stop the loop with
 * `lock(18)` and release it with `unlock(18)`; `heldInTheMiddleOfAnEdit` builds scripts in which
 * such a hold falls into a frame's open edit.
 */
#include "base/text.h"
#include "support/game.h"

namespace vek::test {

namespace {

/// Notes each step of a tick by one letter.
const std::string Tracer = R"(
    trace = ""
    for group, letter in pairs{perframe = "f", onpre = "a", render = "b", onpost = "c", gPostRenderEvent = "d"} do
        _G[group] = function() trace = trace .. letter end
        addeventcb(group, group, 1)
    end
    function queued() trace = trace .. "q" end
    function traced(ticks)
        trace = ""
        for i = 1, ticks do call(288, "queued") tick() end
        return trace
    end
)";

} // namespace

// The timed callback marks the trace only while it is empty, so "t" proves that it ran first and
// shows once however often it fires. The pause leaves out the timed and `perframe` steps:
// "tqfabcd" becomes "qabcd".
TEST(Frame, RunsItsStepsInOrderAndOnlySomeWhilePaused) {
    EXPECT_TRUE(Game()
                    .run("openWindow()" + Tracer + R"(
        function timed() if trace == "" then trace = "t" end end
        addtimedcb("timed", 1000, 2)
        sleep(0.01)
        expect(traced(1), "tqfabcd")
        pause(false, 0)
        expect(traced(1), "qabcd")
        exit())")
                    .succeeded());
}

// Half a second passes during the pause. Unless `set(cTIME)` stands next to the resuming `pause`,
// the tick that follows counts it as one long frame and fires the overdue callbacks together.
TEST(Frame, TheFirstFrameAfterAPauseCatchesUpUnlessTheTimeWasSet) {
    const struct {
        const char* resume;
        bool catchesUp;
    } cases[] = {{"pause(true, 0)", true}, {"set(cTIME) pause(true, 0)", false}, {"pause(true, 0) set(cTIME)", false}};
    for (const auto& c : cases) {
        // One flag fills both places, as the long frame and the burst of callbacks come and go
        // together.
        const std::string expected = c.catchesUp ? "true" : "false";
        EXPECT_TRUE(Game()
                        .run(format(R"(
            openWindow()
            fired = 0 function counted() fired = fired + 1 end addtimedcb("counted", 20, 1)
            tick() pause(false, 0) tick() sleep(0.5) tick()
            %s
            local before = fired
            tick()
            expect({get(cFTIME) > 0.4, fired - before > 5}, {%s, %s})
            exit())",
                                    c.resume, expected.c_str(), expected.c_str()))
                        .succeeded())
            << c.resume;
    }
}

// `outer` first removes itself, or the tick inside it would call it again. That `others` is 1
// proves that the inner tick reached `onpost`, where 314 was overwritten; the caller still reads
// 2.5.
TEST(Frame, ANestedTickLeavesTheCallersSelection) {
    EXPECT_TRUE(Game()
                    .run(R"(
        openWindow()
        function other() set(314, 1) others = (others or 0) + 1 end
        function outer()
            freecb()
            set(314, 2.5)
            tick()
            expect({get(314), others}, {2.5, 1})
            exit()
        end
        addeventcb("outer", "render", 1)
        addeventcb("other", "onpost", 1))")
                    .succeeded());
}

// `held` is read after the lock is taken, since frames may still pass while the thread waits for
// it. The last loop checks that frames go on after the unlock.
TEST(Frame, AThreadHoldsTheLoopBetweenFrames) {
    EXPECT_TRUE(Game()
                    .run(R"(
        openWindow()
        frames = 0
        function counted() frames = frames + 1 end
        addeventcb("counted", "perframe", 1)
        function holder()
            lock(18)
            local held = frames
            sleep(0.1)
            expect(frames, held)
            unlock(18)
            while frames == held do sleep(0.001) end
            exit()
        end
        new(5632, "holder"))")
                    .succeeded());
}

TEST(Frame, AThreadHoldsTheLoopFromInsideTriggerWhateverTheFrameCalls) {
    // The thread holds the host lock while it waits for the loop, so the frame's call waits for the thread.
    constexpr std::string_view Script = R"(
        openWindow()
        new(cEVENT, "g") new(cEVENT, "other")
        function noop() end
        function inside() lock(18) local held = frames sleep(0.05) expect(frames, held) unlock(18) end
        addeventcb("inside", "g", 2)
        function worker() for i = 1, 3 do trigger("g") sleep(0.01) end done = true end
        frames = 0
        function frame()
            frames = frames + 1
            if frames == 2 then new(5632, "worker") sleep(0.03) end
            CALL
            if done then exit() end
        end
        addeventcb("frame", "perframe", 1))";
    // Frame 2 starts the worker and sleeps 0.03, which gives it time to get into `trigger` before
    // the frame makes one of these calls.
    for (const char* call : {"addeventcb('noop', 'perframe', 7)", "addtimedcb('noop', 1, 7)", "freecb('nothing')",
                             "free(cEVENT, 'other', 'none')", "trigger('g')"}) {
        std::string script(Script);
        script.replace(script.find("CALL"), 4, call);
        EXPECT_TRUE(Game().run(script).succeeded()) << call;
    }
}

namespace {

// The thread holds the host lock inside `trigger` and waits there for the loop, so the frame, which waits for that
// lock in the middle of an edit, is held there. The holder must see nothing of the frame's selection and edit.
const std::string HeldInTheMiddleOfAnEdit = R"(
    openWindow()
    new(5891, 1) new(262, "stage") new(257, "ball", 2049, 8, 8) new(261, "red")
    local function make(name) if KIND == 261 then return new(261, name) end return new(0x100101) end
    ids = {make("mine"), make("its")}
    function committed(id)
        state(KIND, id)
        if KIND == 261 then lock(264) else lock(0x101601) end
        local position = {get3(279)}
        unlock()
        return position
    end
    new(cEVENT, "g")
    function inside()
        waiting = true
        lock(18)
        HOLDER
        unlock(18)
    end
    addeventcb("inside", "g", 1)
    function worker() trigger("g") end
    function noop() end
    function frame()
        freecb()
        new(5632, "worker")
        repeat sleep(0.001) until waiting
        set(314, 1) state(KIND, ids[1])
        LOCK translate(true, 1, 1, 1)
        addeventcb("noop", "perframe", 7)
        FRAME
        exit()
    end
    addeventcb("frame", "perframe", 1))";

// Fills in the capital words of the script: `lock` opens the frame's edit, `kind` is the sort of
// object in `ids`, `holder` runs inside the hold, and `frame` runs once the held call has
// returned.
std::string heldInTheMiddleOfAnEdit(const std::string& lock, const std::string& kind, const std::string& holder,
                                    const std::string& frame) {
    std::string script = HeldInTheMiddleOfAnEdit;
    // KIND comes last because the holder's text may contain it too. Every occurrence is replaced,
    // so a text must not contain its own word, or the search would never end.
    for (const auto& [word, text] : {std::pair{"HOLDER", holder}, {"FRAME", frame}, {"LOCK", lock}, {"KIND", kind}})
        for (size_t at; (at = script.find(word)) != std::string::npos;)
            script.replace(at, std::string(word).size(), text);
    return script;
}

} // namespace

// With `lock(0x100101)` the frame moves its object to 1 and the holder moves the other to 7, yet
// the frame still reads 1, and 314 as 1 and not 99. It then commits 2, so the two end at {2, 2, 2}
// and {7, 7, 7}. In the rows with zeros, the lock commits nothing to either object.
TEST(Frame, AHoldInTheMiddleOfAnEditSeesNeitherTheFramesEditNorItsSelection) {
    const struct {
        const char *lock, *kind, *open, *mine, *its;
    } cases[] = {
        {"lock(0x100101)", "0x100101", "{1, 1, 1}", "{2, 2, 2}", "{7, 7, 7}"},
        {"lock(0x101601)", "0x100101", "{1, 1, 1}", "{0, 0, 0}", "{0, 0, 0}"},
        {"lock(264)", "261", "{1, 1, 1}", "{2, 2, 2}", "{7, 7, 7}"},
        {"lock(261)", "261", "{}", "{0, 0, 0}", "{0, 0, 0}"},
    };
    for (const auto& c : cases) {
        const std::string holder =
            format("set(314, 99) state(KIND, ids[2]) %s translate(true, 7, 7, 7) unlock()", c.lock);
        const std::string frame = format(R"(expect({get(314), {get3(279)}}, {1, %s})
            translate(true, 2, 2, 2) unlock()
            expect({committed(ids[1]), committed(ids[2])}, {%s, %s}))",
                                         c.open, c.mine, c.its);
        const Outcome outcome = Game().run(heldInTheMiddleOfAnEdit(c.lock, c.kind, holder, frame));
        EXPECT_TRUE(outcome.succeeded()) << c.lock << outcome.err;
    }
}

TEST(Frame, AnEditWhoseObjectAHoldFreedComesBackAsNone) {
    const std::string frame = R"(expect({translate(true, 2, 2, 2)}, {}) unlock()
        expect({committed(ids[2])}, {{7, 7, 7}}))";
    // The holder kills the object that the frame has locked and then commits its own edit, which
    // must survive the frame's late `unlock`.
    const std::string holder = "state(0x100101, ids[2]) lock(0x100101) kill(ids[1]) translate(true, 7, 7, 7) unlock()";
    const Outcome outcome = Game().run(heldInTheMiddleOfAnEdit("lock(0x100101)", "0x100101", holder, frame));
    EXPECT_TRUE(outcome.succeeded()) << outcome.err;
}

// `h` fires once in the hold and once more at the end. Had the frame's `freecb` taken `h` for the
// current callback, the second `trigger` would find nothing and `fired` would stay at 1.
TEST(Frame, AfterAHoldTheFramesFreecbStillMeansItsOwnCallback) {
    const std::string holder = R"(function h() fired = (fired or 0) + 1 end
        new(cEVENT, "h") addeventcb("h", "h", 1) trigger("h"))";
    const std::string frame = R"(unlock() freecb() trigger("h") expect(fired, 2))";
    const Outcome outcome = Game().run(heldInTheMiddleOfAnEdit("lock(0x100101)", "0x100101", holder, frame));
    EXPECT_TRUE(outcome.succeeded()) << outcome.err;
}

// No frame follows a stop, so a hold that is never let go no longer keeps the game from ending; nor does a thread
// that asks for the hold while the ending frame waits for its host lock.
TEST(Frame, AStopEndsTheGameThatAThreadHolds) {
    // In the last case the worker sleeps 0.05 inside the event, while the frame waits 0.01, exits
    // and triggers the same event, so the request for the hold comes after the stop.
    const struct {
        const char* script;
        int status;
    } cases[] = {
        {"function holder() lock(18) exit() end new(5632, 'holder')", 0},
        {"function holder() lock(18) fail('held') end new(5632, 'holder')", 1},
        {R"(new(cEVENT, "g")
            function inside() sleep(0.05) lock(18) unlock(18) end addeventcb("inside", "g", 1)
            function worker() trigger("g") end
            function frame() freecb() new(5632, "worker") sleep(0.01) exit() trigger("g") end
            addeventcb("frame", "perframe", 1))",
         0},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Game().run(std::string("openWindow() ") + c.script);
        EXPECT_EQ(outcome.status, c.status) << c.script << outcome.err;
    }
}

// Two workers trigger 40 times each, so `change` is due at least 80 times even without the loop's
// own frames. At multiples of 7 it removes itself and is added again at once, so the group changes
// while others fire it.
TEST(Frame, ThreadsFireTheGroupThatTheFrameFires) {
    EXPECT_TRUE(Game()
                    .run(R"(
        openWindow()
        function noop() end
        changes = 0
        function change()
            changes = changes + 1
            addeventcb("noop", "perframe", 5)
            if changes % 3 == 0 then freecb(5) end
            if changes % 7 == 0 then freecb() addeventcb("change", "perframe", 1) end
        end
        function hold() lock(18) unlock(18) end
        addeventcb("change", "perframe", 1) addeventcb("hold", "perframe", 6)
        done = 0
        function worker() for i = 1, 40 do trigger("perframe") sleep(0.01) end done = done + 1 end
        function finish() if done == 2 then assert(changes >= 80) exit() end end
        addeventcb("finish", "perframe", 2)
        new(5632, "worker") new(5632, "worker"))")
                    .succeeded());
}

// A full frame reads "qfabcd"; a skipped one runs just the queued call and reads "q". The loss
// alone costs one frame, `wait=2` costs two more, and `refuse=4` one more.
TEST(Frame, ALostDeviceSkipsFramesUntilAResetIsTaken) {
    const struct {
        const char *faults, *trace;
    } cases[] = {
        {"lose=1", "qfabcd q qfabcd qfabcd qfabcd"},
        {"lose=1,wait=2", "qfabcd q q q qfabcd"},
        {"lose=1,refuse=3", "qfabcd q qfabcd qfabcd qfabcd"},
        {"lose=1,refuse=4", "qfabcd q q qfabcd qfabcd"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Game().environment("VEK_DEVICE_FAULTS", c.faults).run("openWindow()" + Tracer + R"(
            io.write(table.concat({traced(1), traced(1), traced(1), traced(1), traced(1)}, " "))
            exit())");
        EXPECT_TRUE(outcome.succeeded()) << c.faults;
        EXPECT_EQ(outcome.out, c.trace) << c.faults;
    }
}

// After a loss, a refused reset merely skips another frame, but a refusal during a change that the
// script asked for ends the game.
TEST(Frame, ARefusedChangeToFullScreenIsFatal) {
    const Outcome outcome = Game().environment("VEK_DEVICE_FAULTS", "refuse=2").run("openWindow() setfullscreen(true)");
    EXPECT_TRUE(outcome.failedWith("Could not reset the Direct3D device."));
}

// The callback and the thread run the same changes side by side; for i = 3 these are a
// multisampling of 3, a size of 103 by 100, full screen and a hidden cursor. The game exits once
// both have finished.
TEST(Frame, TheWindowCanBeChangedFromCallbacksAndThreads) {
    EXPECT_TRUE(Game()
                    .run(R"(
        openWindow()
        function change(i)
            setmaxmultisampling(i % 2 * 3)
            setresolution(100 + i, 100)
            setfullscreen(i % 3 == 0)
            setcaption(i)
            showcursor(i % 2 == 0)
        end
        function worker()
            for i = 1, 4 do change(i) sleep(0.005) end
            finished = true
        end
        frames = 0
        function drawing()
            frames = frames + 1
            if frames <= 3 then change(frames) end
            if finished and frames > 3 then exit() end
        end
        addeventcb("drawing", "render", 1)
        new(5632, "worker"))")
                    .succeeded());
}

// -2147483648 is 0x80000000 read as a signed 32-bit number. A width of 0 / 0, which is not a
// number, and a height of -5 change nothing, so the window keeps 64 by 48.
TEST(Frame, CallsWithoutAWindowAndBadValuesDoNoHarm) {
    EXPECT_TRUE(Game()
                    .run(R"(
        expect({setwindowstyle, setwindowposition, setpriority}, {})
        expect({cPOPUP, cCAPTION, cEXTOOL}, {-2147483648, 0xC00000, 0x80})
        setwindow(1, 2, 3, 4) set(5394, newproxy()) showcursor(false) beep(0)
        expect({get(308), get(306, 0)}, {0, 0, 0})
        expect(declined(set(1034, 0, 1034, true)), true)

        setmaxmultisampling(16) setmaxmultisampling(-1)
        openWindow(64, 48)
        pospone(false)
        expect({get(308), get(1280)}, {1, 64, 48})
        setresolution(0 / 0, -5)
        tick()
        expect({get(1280)}, {64, 48})
        exit())")
                    .succeeded());
}

// One more than the number of monitors names none, and SDL's dummy video driver offers nothing to
// make a device on.
TEST(Frame, AMissingMonitorOrDeviceIsFatal) {
    EXPECT_TRUE(Game().run("setmonitor(getnummonitors() + 1) pospone(false)").failedWith("monitor not found"));
    const Outcome outcome = Game().environment("SDL_VIDEODRIVER", "dummy").run("pospone(false) tick()");
    EXPECT_TRUE(outcome.failedWith("Could not create DirectX output device"));
}

// `report` prints how many values `getp(1541)` returns and whether the window is still 64 wide. At
// `onexit` that gives 3 and true; the game object is collected when the window has gone, which
// gives 0 and false.
TEST(Frame, TheEndFiresOnExitWhileAllLivesAndCollectsGameObjectsAfterTheWindow) {
    const Outcome outcome = Game().run(R"(
        openWindow(64, 48)
        new(5891, 1) new(262, "stage") new(257, "ball", 2049, 8, 8) new(261, "red") new(0x100101) setp(274, 1, 1)
        function report(when) print(when, select("#", getp(1541)), get(1280) == 64) end
        function leaving() report("onexit") end
        addeventcb("leaving", "onexit", 1)
        last = GAMEOBJECT("last")
        function last:enter() end
        function last:leave() report("collected") end
        last:change(last:reg("enter", "leave"))
        exit())");
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "onexit\t3\ttrue\ncollected\t0\tfalse\n");
}

TEST(Notices, AreWrittenOnRequestBeforeTheGameStarts) {
    Game game;
    EXPECT_EQ(game.arguments({"/LICENSE"}).run("print(io.open('license.txt'):read('*a'):match('LuaSocket'))").out,
              "LuaSocket\n");
}

} // namespace vek::test
