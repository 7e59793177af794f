#include "base/clock.h"
#include "base/text.h"
#include "physics/yard.h"
#include "support/game.h"

#include <gmock/gmock.h>

namespace vek::test {
namespace {

/// The yard's floor with a ball at rest on it, seen by a camera; a render texture, and a group "g". Every callback
/// that these calls make is `nap`, which gives up the interpreter lock in the middle of the call. `level` is the
/// selection that the calls need.
const std::string Yard = R"(
    openWindow(64, 64)
    stream("yard.dat") load("g") state(262, "yard") new(5897, 0, "textures")
    function nap() napped = true sleep(0.02) end
    new(260, "eye") set(260, 262, math.pi / 2, 1, 1, 100)
    lock(0x100104) identity() translate(true, 0, 2, -10) lookat(0, 0, 0, 0, 1, 0) unlock()
    new(257, "ball", 2049, 12, 12) new(261, "m") lock(261) set(261, 275, 1, 1, 1) unlock()
    new(0x100101) lock(0x100101) translate(true, 0, 1, 0) unlock() setp(274, 2049, 1) setp(2048, 0, -10, 0)
    addeventcb("nap", "onvisible", 1) addeventcb("nap", "oncoll", 1)
    new(4689, "target", 32, 32)
    new(cEVENT, "g") addeventcb("nap", "g", 1)
    level = state(4617)
    function ready() end gui(5632, "ready")
    function closing() stop = true end addeventcb("closing", "onexit", 1)
    frames = 0 function frame() frames = frames + 1 if frames == 10 then exit() end end
    addeventcb("frame", "perframe", 1)
)";

// While the game closes, a thread or a dialog callback is inside a call whose callback sleeps. The call goes on
// afterwards with all that it uses, and the game ends in order once the thread has returned.
TEST(ShutDown, WaitsForCallsWhoseCallbacksSleepInTheirMiddle) {
    const char* calls[] = {"render()",   "rendert('nap')", "forevery(257, 'nap')",
                           "step(0.01)", "trigger('g')",   "stream('yard.dat') load('g', 7, 'nap') free(5634, 7)"};
    for (const char* starter : {"new(5632, 'worker')", "gui(5632, 'worker')"}) {
        for (const char* call : calls) {
            Game game;
            packYard(game);
            const Outcome outcome = game.run(Yard + format(R"(
                function worker() state(4616, level) while not stop do %s end print(napped and "napped") end
                %s)",
                                                           call, starter));
            EXPECT_EQ(outcome.status, 0) << starter << " " << call << "\n" << outcome.err;
            EXPECT_EQ(outcome.out, "napped\n") << starter << " " << call;
        }
    }
}

// A dialog callback that outlasts the stop of the dialog thread does not hold the game: it ends without taking down
// what the callback may use, after "onexit", with the status that it would have had, and says why.
TEST(ShutDown, EndsSoonBesideADialogCallbackThatRunsOn) {
    const struct {
        const char *body, *ending;
        int status;
    } cases[] = {
        {"sleep(30)", "exit()", 0},
        {"while true do end", "exit()", 0},
        {"while true do render() end", "fail('given up')", 1},
    };
    for (const auto& c : cases) {
        Game game;
        packYard(game);
        const double began = monotonicSeconds();
        const Outcome outcome = game.run(Yard + format(R"(
            function stuck() state(4616, level) began = true %s end
            gui(5632, "stuck")
            function closing() local file = io.open("closed.txt", "w") file:write("complete") file:close() end
            function frame() if began then %s end end)",
                                                       c.body, c.ending));
        const double seconds = monotonicSeconds() - began;
        EXPECT_EQ(outcome.status, c.status) << c.body << "\n" << outcome.err;
        EXPECT_THAT(outcome.err, testing::HasSubstr("the dialog callback 'stuck' still runs")) << c.body;
        EXPECT_EQ(contentsOf(game.path("closed.txt")), "complete") << c.body;
        // The stop waits 7.5 seconds.
        EXPECT_GT(seconds, 7) << c.body;
        EXPECT_LT(seconds, 15) << c.body;
    }
}

// A dialog callback that returns while the game waits for its threads lets the game end in order after all: the state
// closes, and the game object's exit method runs.
TEST(ShutDown, EndsInOrderWhenTheDialogCallbackReturnsDuringTheWaitForThreads) {
    const Outcome outcome = Game().run(R"(
        function ready() end gui(5632, "ready")
        function slow() began = true sleep(8.5) end gui(5632, "slow")
        function worker() while not leaving do sleep(0.01) end sleep(9.5) end new(5632, "worker")
        function leave() leaving = true end addeventcb("leave", "onexit", 1)
        last = GAMEOBJECT("last") function last:enter() end function last:leave() print("left") end
        last:change(last:reg("enter", "leave"))
        function frame() if began then exit() end end addeventcb("frame", "perframe", 1)
        openWindow(32, 32))");
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(outcome.out, "left\n");
}

} // namespace
} // namespace vek::test
