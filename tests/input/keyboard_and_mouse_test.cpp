/*
 * Sends key and pointer input with xdotool to a running game and compares what its scripts see.
 * Most tests start a script that records events in globals, then read these through becomes() or
 * change the bindings through ask(). The last one needs no input and runs a script that checks
 * itself.
 */
#include "support/desktop.h"

namespace vek::test {

namespace {

class KeyboardAndMouse : public Desktop {};

} // namespace

TEST_F(KeyboardAndMouse, MessagesCarryVirtualKeysAndTheDeviceScanCodes) {
    // Inside the handler get(key) answers for the virtual key of the message, while held(), called
    // outside it, finds scan codes: with "a" down, get(65) is true there but held() returns only
    // 30.
    start(R"(
        openWindow()
        function onKey()
            local key = get(get(289) and 290 or 291)
            last = key .. " " .. tostring(get(key))
        end
        function held()
            local codes = {}
            for code = 0, 255 do if get(code) then codes[#codes + 1] = code end end
            return unpack(codes)
        end
        addeventcb("onKey", "onkey", 1))");
    const struct {
        std::string name, virtualKey, scanCode;
    } keys[] = {{"a", "65", "30"},       {"0", "48", "11"},         {"Left", "37", "203"}, {"F11", "122", "87"},
                {"Shift_L", "16", "42"}, {"KP_Enter", "13", "156"}, {"comma", "188", "51"}};
    for (const auto& key : keys) {
        xdotool("keydown " + key.name);
        EXPECT_TRUE(becomes("last, held()", key.virtualKey + " true " + key.scanCode));
        xdotool("keyup " + key.name);
        EXPECT_TRUE(becomes("last, held()", key.virtualKey + " false"));
    }
    // A negative scan code asks for the key's character, as 30 gives 97 for "a". Keys without one,
    // such as 59 and 211, return the code itself, and 300 comes back as its low byte, 300 - 256 =
    // 44.
    EXPECT_EQ(ask("return get(-30), get(-28), get(-55), get(-59), get(-211), get(-300)"), "97 13 42 59 211 44");
}

TEST_F(KeyboardAndMouse, TheMouseGivesPositionMovementAndButtons) {
    // A known starting point makes the first movement exact: from 90,60 to 100,50 is 10,-10.
    xdotool("mousemove 90 60");
    start(R"(
        openWindow(200, 200)
        x, y, clicks = 0, 0, ""
        function moved() seen = table.concat({get(295)}, ",") end
        function clicked() for code = 292, 294 do if get(code) then clicks = clicks .. code .. ";" end end end
        function add() local dx, dy = get(296) x, y = x + dx, y + dy end
        addeventcb("moved", "onmousemove", 1)
        addeventcb("clicked", "onmouse", 1)
        addeventcb("add", "render", 1))");
    xdotool("mousemove 100 50");
    EXPECT_TRUE(becomes("seen, x, y", "100,50 10 -10"));
    xdotool("mousemove_relative -- 0 -50 mousemove_relative 5 0");
    EXPECT_TRUE(becomes("seen, x, y", "105,0 15 -60"));
    xdotool("mousemove_relative -- 0 -7");
    EXPECT_TRUE(becomes("seen, x, y", "105,0 15 -67")) << "the edge of the screen stops only the pointer";

    std::string expected;
    for (const int button : {1, 2, 3}) {
        xdotool("click " + std::to_string(button));
        // The handler lists the buttons that are down, so a release adds nothing and each click
        // leaves one entry, 292 for button 1.
        EXPECT_TRUE(becomes("clicks", expected += std::to_string(291 + button) + ";"));
    }
}

TEST_F(KeyboardAndMouse, DevicesAreReadWithoutTheFocus) {
    start("openWindow() function key() told = true end addeventcb('key', 'onkey', 1)");
    Game other;
    // The second window has to be open before the input is sent, since it takes the focus from the
    // first. The key event then stays away, but the button and the controller axis are still read.
    ASSERT_TRUE(
        other.environment("DISPLAY", server.display()).start("openWindow() print('open')").waitForOutput("open"));
    xdotool("mousemove 900 900 keydown d mousedown 3");
    EXPECT_TRUE(becomes("told, get(294), get(306, 0)", "nil true 1 0"));
}

TEST_F(KeyboardAndMouse, ControllerButtonsFireOncePerPressAndFollowTheirBindings) {
    start(R"(
        openWindow()
        edges, repeats = "", 0
        function pressed() edges = edges .. "P" end
        function released() edges = edges .. "R" end
        function key() repeats = repeats + 1 end
        new(2051, "pressed", 0, 1331, 7)
        new(2052, "released", 0, 1331, 7)
        addeventcb("key", "onkey", 1))");
    xdotool("keydown w keydown d");
    // Waiting for several key repeats shows that a held key still gives a single P.
    EXPECT_TRUE(becomes("repeats > 3, edges, get(306, 0)", "true P 1 -1"));
    xdotool("keyup d keyup w key i");
    EXPECT_TRUE(becomes("edges, get(306, 0)", "PR 0 0"));

    ask("new(1032, '', 0, 16, 1331) set(1034, 0, 1331, true)");
    xdotool("keydown q");
    // With keys 16 and 32 both bound, q alone gives (1 + 0) / 2 = 0.5, which fires no press.
    // Freeing key 32 leaves q as the only source, so the value rises to 1 and P follows without a
    // new keystroke.
    EXPECT_TRUE(becomes("edges, get(306, 0)", "PR 0.5 0"));
    ask("free(1032, 0, 5, 32)");
    EXPECT_TRUE(becomes("edges, get(306, 0)", "PRP 1 0"));
    // Both callbacks were made with the id 7, so this removes the pair and letting go of q adds no
    // R.
    ask("freecb(7)");
    xdotool("keyup q keydown k");
    EXPECT_TRUE(becomes("edges, get(563, 0)", "PRP 0 1"));
}

TEST_F(KeyboardAndMouse, ATapDuringASlowFrameIsNotLost) {
    start("openWindow() function pressed() taps = (taps or 0) + 1 end new(2051, 'pressed', 0, 1034, 1)");
    ask("function stall() print('stalled') while not io.open('go') do sleep(0.01) end end call(288, 'stall')");
    // The tap must fall wholly inside the stalled frame, so the key is sent only after this output
    // and the file that ends the stall is written last. By the next frame the key is already up.
    ASSERT_TRUE(process->waitForOutput("stalled"));
    xdotool("key space");
    game.write("go", "");
    EXPECT_TRUE(becomes("taps", "1"));
}

TEST(Controllers, RefuseWhatIsOutOfRange) {
    EXPECT_TRUE(Game()
                    .run(R"(
        openWindow()
        for _, bad in ipairs{-1, 1021, 1054, 1e30, 0 / 0} do
            new(1032, "", 0, 30, bad) new(1032, "", 0, bad, 1331) new(1032, "", bad, 30, 1331)
            new(2051, "missing", 0, bad, 1) free(1032, 0, bad, bad)
            expect({declined(set(1034, 0, bad, true)), declined(set(1034, bad, 1034, true)), get(306, bad)}, {true, true, 0, 0})
        end
        expect({declined(set(310, 0, 0.5, 0.5)), declined(new(2051, {}, 0, 1034, 1))}, {true, true})
        tick()
        exit())")
                    .succeeded());
}

} // namespace vek::test
