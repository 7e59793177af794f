/*
 * Checks a game's main window from two sides: Lua sent to the running game, and X tools that read
 * the window, the pointer and the display from outside. A test starts a script, acts on it through
 * a question to the game or through synthetic input, and compares what the two sides then report.
 * Since the X server and a window manager act in their own time, many checks poll until the
 * awaited state shows. Where a test needs a second window, for focus or as a preview's parent,
 * another game supplies it and is started first.
 */
#include "base/clock.h"
#include "support/desktop.h"

#include <gmock/gmock.h>
#include <thread>

namespace vek::test {

using testing::HasSubstr;
using testing::StartsWith;

namespace {

class MainWindowTest : public Desktop {
protected:
    /// Gives the server's one display a second mode.
    void addMode() const {
        // The figures are the pixel clock in MHz, then the horizontal and vertical timings:
        // 40,000,000 / (1056 * 628) gives about 60 Hz. This step defines the mode; the display can
        // switch to it once --addmode has tied it to the output called "screen".
        tool("xrandr --newmode 800x600 40 800 840 968 1056 600 601 605 628");
        tool("xrandr --addmode screen 800x600");
    }
    std::string screenSize() const { return tool("xdotool getdisplaygeometry"); }
    // Polls, since a resize or move can land after the call that asked for it has returned. A
    // prefix is enough, so "300x200" would match that size at any position.
    bool takesGeometry(const std::string& start) const {
        return waitUntil([&] { return geometry(window()).starts_with(start); });
    }
    /// Another game's window, which covers 300 x 200 pixels at (50, 60).
    std::string openParent() {
        parent.environment("DISPLAY", server.display());
        EXPECT_TRUE(parent.start("openWindow() setwindow(50, 60, 300, 200) print('open')").waitForOutput("open"));
        // window() cannot be told which game is meant, so this runs before the game under test has
        // a window. stoul keeps the leading digits, drops a line break after them, and throws if
        // there is no number.
        return std::to_string(std::stoul(window()));
    }

    /// A chooser takes keys only some while after it shows, so they go again until the game has printed its answer,
    /// but only while the chooser still shows: on a busy machine the answer can come after the chooser has closed,
    /// and keys sent again then would answer the next one.
    void answerChooser(const Process& running, const std::string& title, std::initializer_list<std::string> keys,
                       const std::string& printed) const {
        xdotool("search --sync --onlyvisible --name " + title + " windowfocus --sync");
        const auto showing = [&] {
            return server.run({"xdotool", "search", "--onlyvisible", "--name", title}).status == 0;
        };
        // At most five rounds of keys, each followed by up to 5 seconds of waiting. The output is
        // compared as a whole, so `printed` must hold all that the game has printed so far, not
        // just this answer.
        for (int attempt = 0; attempt < 5 && running.out() != printed && showing(); ++attempt) {
            for (const std::string& key : keys) xdotool(key);
            for (const double end = monotonicSeconds() + 5; running.out() != printed && monotonicSeconds() < end;)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Covers the case where the chooser has closed, which ends the loop, but its answer has
        // not arrived yet.
        EXPECT_TRUE(waitUntil([&] { return running.out() == printed; })) << running.out();
    }

    // A member, so that the other game and its window outlast openParent().
    Game parent;
};

const std::string FocusLog = R"(
    focus = ""
    function gained() focus = focus .. "+" end
    function lost() focus = focus .. "-" end
    addeventcb("gained", "onfocus", 1)
    addeventcb("lost", "ondefocus", 1)
)";

} // namespace

TEST_F(MainWindowTest, HasTheSizeAndCaptionAskedFor) {
    start("setcaption('First') openWindow(320, 200)");
    EXPECT_EQ(geometry(window()), "320x200+0+0");
    EXPECT_EQ(tool("xdotool getwindowname " + window()), "First\n");
    ask("set(276, 200, 40, 20)");
    // The colour is made of the three numbers just set: 200, 40 and 20 are 0xC8, 0x28 and 0x14.
    // (319, 199) is the last pixel of a 320 x 200 window, and (320, 200), checked next, lies just
    // outside it.
    EXPECT_TRUE(waitUntil([&] { return pixel({319, 199}) == 0xC82814 && pixel({0, 0}) == 0xC82814; }));
    EXPECT_EQ(pixel({320, 200}), 0u);

    EXPECT_EQ(ask("setcaption('Second') setwindow(30, 40, 200, 100) return get(1280)"), "200 100");
    EXPECT_EQ(geometry(window()), "200x100+30+40");
    EXPECT_EQ(tool("xdotool getwindowname " + window()), "Second\n");

    EXPECT_EQ(ask("setresolution(150, 120) return get(1280)"), "200 100");
    EXPECT_EQ(geometry(window()), "150x120+0+0");
}

TEST_F(MainWindowTest, FullScreenScalesWhereTheDisplayLacksTheMode) {
    start("pospone(false)");
    EXPECT_EQ(geometry(window()), "1280x1024+0+0");
    xdotool("mousemove 320 256");
    // The game still counts in 1024 x 768 while the window covers 1280 x 1024: 320 * 1024 / 1280 =
    // 256 and 256 * 768 / 1024 = 192. In the window below, the scale is one to one.
    EXPECT_TRUE(becomes("get(295)", "256 192"));

    ask("setfullscreen(false)");
    EXPECT_EQ(geometry(window()), "1024x768+0+0");
    xdotool("mousemove 300 200");
    EXPECT_TRUE(becomes("get(295)", "300 200"));
}

TEST_F(MainWindowTest, TheDesktopsModeComesBackHoweverFullScreenEnds) {
    addMode();
    for (const char* ending : {"exit()", "call(288, 'missing')", "setfullscreen(false)"}) {
        start("setresolution(800, 600) pospone(false)");
        // Shows that the mode did change; without it, the wait for 1280 x 1024 below would pass
        // even if full screen had left the display alone.
        EXPECT_EQ(screenSize(), "800 600\n") << ending;
        EXPECT_EQ(geometry(window()), "800x600+0+0") << ending;
        ask(ending);
        EXPECT_TRUE(waitUntil([&] { return screenSize() == "1280 1024\n"; })) << ending;
    }
}

TEST_F(MainWindowTest, UnderAWindowManagerItTogglesMinimisesAndCloses) {
    startWindowManager();
    // Two ticks with no render between them print "not drawing". `drawn` starts as nil, not false,
    // so the first tick does not count, and `hidden` keeps the message from coming twice.
    start(R"(
        openWindow(320, 200)
        function tickSeen()
            if drawn == false and not hidden then hidden = true print("not drawing") end
            drawn = false
        end
        function drawSeen() drawn = true end
        function leaving() print("leaving") end
        addeventcb("tickSeen", "perframe", 1)
        addeventcb("drawSeen", "render", 1)
        addeventcb("leaving", "onexit", 1))");
    const std::string framed = geometry(window());
    EXPECT_THAT(framed, StartsWith("320x200"));
    // A window at the corner would mean that the manager had not placed it, and the return to
    // `framed` below would then prove little.
    EXPECT_NE(framed, "320x200+0+0");

    ask("setfullscreen(true)");
    EXPECT_TRUE(takesGeometry("1280x1024+0+0"));
    ask("setfullscreen(false)");
    EXPECT_TRUE(takesGeometry(framed)) << geometry(window());

    xdotool("windowminimize " + window());
    EXPECT_TRUE(process->waitForOutput("not drawing"));
    xdotool("windowactivate --sync " + window());
    EXPECT_EQ(ask("return drawn"), "true");

    xdotool("key alt+F4");
    const Outcome outcome = process->finish();
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_THAT(outcome.out, HasSubstr("leaving"));
}

TEST_F(MainWindowTest, TellsWhenTheFocusComesAndGoes) {
    const std::string other = openParent();
    start("openWindow()" + FocusLog);
    EXPECT_EQ(ask("return focus"), "");
    ask("call(5888)");
    EXPECT_TRUE(becomes("focus", "+"));
    xdotool("windowfocus " + other);
    EXPECT_TRUE(becomes("focus", "+-"));
}

TEST_F(MainWindowTest, AScreenSaverCoversTheDesktopUntilAKeyOrButton) {
    game.installRuntime().arguments({"/s"});
    for (const char* input : {"key a", "click 3"}) {
        start("pospone(false)");
        EXPECT_EQ(geometry(window()), "1280x1024+0+0");
        // The game must still answer after the pointer has moved, so movement alone does not end
        // it; the key or click that follows does.
        xdotool("mousemove 5 7");
        EXPECT_TRUE(becomes("get(295)", "5 7"));
        xdotool(input);
        EXPECT_TRUE(process->finish().succeeded()) << input;
    }
}

TEST_F(MainWindowTest, APreviewFillsItsParentAndEndsWithIt) {
    const std::string id = openParent();
    game.installRuntime().arguments({"/p", id});
    start("pospone(false)");
    // xwininfo gives a child's place within its parent first, then its place on the screen: +0+0
    // inside a parent at (50, 60).
    EXPECT_THAT(tool("xwininfo -children -id " + id), HasSubstr("300x200+0+0  +50+60"));
    xdotool("windowclose " + id);
    EXPECT_TRUE(process->finish().succeeded());
}

TEST_F(MainWindowTest, AGameEndsInOrderWhenItsWindowIsDestroyed) {
    // The unmanaged round comes first, because nothing here stops the manager once it runs.
    for (const bool managed : {false, true}) {
        if (managed) startWindowManager();
        start("openWindow() function leaving() print('leaving') end addeventcb('leaving', 'onexit', 1)");
        xdotool("windowclose " + window());
        const Outcome outcome = process->finish();
        EXPECT_TRUE(outcome.succeeded()) << managed;
        EXPECT_THAT(outcome.out, HasSubstr("leaving")) << managed;
    }
}

// The end waits for the dialogs' stop, not for the whole sleep of their callback.
TEST_F(MainWindowTest, ClosingItBesideADialogCallbackThatSleepsEndsTheGameSoon) {
    start(R"(openWindow()
        function nap() print("napping") io.stdout:flush() sleep(30) end
        function ready() end gui(5632, "ready") gui(5632, "nap"))");
    // The window may close only once the callback is inside its sleep. The script flushes for this
    // reason, as output to a pipe would otherwise stay in the buffer.
    ASSERT_TRUE(process->waitForOutput("napping"));
    const double began = monotonicSeconds();
    xdotool("windowclose " + window());
    const Outcome outcome = process->finish();
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "the game ends while the dialog callback 'nap' still runs\n");
    EXPECT_LT(monotonicSeconds() - began, 15);
}

TEST_F(MainWindowTest, AScreenSaversSettingsAreOnlyABox) {
    const Outcome outcome =
        game.installRuntime().arguments({"/c"}).run("setcaption('Fish') pospone(false) print(get(308))");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "ScreenSaver: Fish\n");
    EXPECT_EQ(outcome.out, "0\n");
}

TEST_F(MainWindowTest, TheFileDialogGivesAFullPathOrNil) {
    // The dialog opens in the game's folder, where no file passes the filter: once the folder has been read, the
    // dialog would add the name of the first one that did to whatever has been typed.
    const TemporaryFolder elsewhere;
    // Lies outside the game's folder, so the expected answer has to be a full path.
    const std::string file = elsewhere.write("level.txt", "");
    game.environment("VEK_NO_DIALOGS", "");
    Process& running = game.start(R"lua(
        print(msg("", 4609, "First", "Text (*.txt)|*.txt;*.lua|All|*.*|", false))
        print(msg("", 4609, "Second", "", true)))lua");
    answerChooser(running, "First", {"key ctrl+l", "type " + file, "key Return"}, file + "\n");
    answerChooser(running, "Second", {"key Escape"}, file + "\nnil\n");
    EXPECT_EQ(running.finish().out, file + "\nnil\n");
}

} // namespace vek::test
