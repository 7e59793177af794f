/*
 * Drives the script command `gui` from outside, the way a player would. Most tests start a game
 * whose script builds a window named "Dialog", send it mouse and key input with xdotool, and read
 * the outcome from pixels on the screen, from X properties, or through `ask`, which runs a chunk
 * in the running game and returns its result as text. Script callbacks append to the global `log`,
 * so its text shows which ran and in what order. Scripts that expect callbacks first queue a
 * function with gui(5632, ...), as elements call nothing before that. The later tests set the
 * dialogs, the frame loop and script threads against each other and limit the time they may take.
 */
#include "base/text.h"
#include "support/desktop.h"
#include "support/drawing_game.h"
#include "support/media_files.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

namespace vek::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Flat colours let a single pixel tell which image an element shows. A colour may serve two
// elements, as red does for "normal" and "f0", but the images given to any one element differ from
// each other.
const struct {
    const char* name;
    // The test positions rely on these sizes: (230, 105) still lies in the list placed at (140,
    // 50), because the image of its lines is 100 by 60.
    Size size;
    Argb colour;
} Images[] = {
    {"normal", {40, 30}, 0xFF0000},      {"pressed", {40, 30}, 0x00FF00},   {"hover", {40, 30}, 0x0000FF},
    {"inactive", {40, 30}, 0x808080},    {"on", {40, 30}, 0xFFFF00},        {"off", {40, 30}, 0x800080},
    {"onhover", {40, 30}, 0x00FFFF},     {"offhover", {40, 30}, 0xFF8000},  {"track", {100, 20}, 0x303030},
    {"knob", {10, 20}, 0xFFFF00},        {"knobhover", {10, 20}, 0x00FFFF}, {"lines", {100, 60}, 0x102040},
    {"lineshover", {100, 60}, 0x204060}, {"f0", {30, 30}, 0xFF0000},        {"f1", {30, 30}, 0x00FF00},
    {"f2", {30, 30}, 0x0000FF},          {"h0", {30, 30}, 0x800000},        {"h1", {30, 30}, 0x008000},
    {"h2", {30, 30}, 0x000080},          {"chart", {100, 60}, 0x003000},    {"linesoff", {100, 60}, 0x606060},
};

// Every kind in one dialog. `note` writes down what the element's own command reads inside its callback.
constexpr std::string_view AllKinds = R"(
    BUTTON, TOGGLE, SLIDER, TEXT, LIST, CHOICE, MENU, KNOB, POSITION, COLOUR, CHART, PANEL, SET, SELECT =
        1034, 66610, 66608, 66611, 66612, 66614, 66615, 66616, 279, 276, 66613, 66624, 4616, 2051
    for _, name in ipairs(images) do expect(load(1532485, name .. ".png"), true) end
    log = ""
    local function words(...)
        local out = {}
        for i = 1, select("#", ...) do
            local value = select(i, ...)
            local fraction = type(value) == "number" and value ~= math.floor(value)
            out[i] = fraction and ("%.2f"):format(value) or tostring(value)
        end
        return table.concat(out, " ")
    end
    reads = {button = BUTTON, toggle = TOGGLE, slider = SLIDER, input = TEXT, list = LIST, choice = CHOICE, knob = KNOB,
             positioner = POSITION, colours = COLOUR, inner = BUTTON}
    function note(name) log = log .. name .. "=" .. words(gui(reads[name])) .. ";" end
    function opened() log = log .. "opened;" end
    function ready() end
    gui(5632, "ready")

    dialog = gui(4609, "Dialog", 360, 290)
    gui(279, 200, 40)
    ids = {
        button = gui(BUTTON, "button", 10, 10, "note", "normal.png", "pressed.png", "hover.png", "inactive.png"),
        toggle = gui(TOGGLE, "toggle", 60, 10, "note", "on.png", "off.png", "onhover.png", "offhover.png", "inactive.png",
                     false),
        slider = gui(SLIDER, "slider", 110, 10, "note", 0, 1, 0, "track.png", "knob.png", "knobhover.png", nil, true),
        input = gui(TEXT, "input", 10, 50, "note", 120, 60, true),
        list = gui(LIST, "list", 140, 50, "note", "lines.png", "lineshover.png", nil),
    }
    for _, line in ipairs{"one", "two", "three"} do gui(SET, LIST, line) end
    ids.choice = gui(CHOICE, "choice", 250, 50, "note", 90, 20)
    for _, item in ipairs{"Alpha", "Beta", "Gamma"} do gui(SET, CHOICE, item, "") end
    ids.menu = gui(MENU, "menu", 250, 80, 90, 20)
    gui(MENU, "File/Open", "opened", 0)
    ids.knob = gui(KNOB, "knob", 10, 120, 30, 30, "note", true)
    for i = 0, 2 do gui(KNOB, "f" .. i .. ".png", "h" .. i .. ".png", "inactive.png") end
    ids.positioner = gui(POSITION, "positioner", 50, 120, 80, 80, 1, 1, 1, "note")
    ids.colours = gui(COLOUR, "colours", 140, 120, 100, 80, "note")
    ids.chart = gui(CHART, "chart", 250, 120, "chart.png", "lineshover.png", "linesoff.png", 5, 0, 0, 0, 0, 0, 1)
    for i, value in ipairs{0.2, 0.8, 0.4, 1, 0} do gui(SET, CHART, i, value) end
    ids.skinned = gui(TEXT, "skinned", 250, 200, "note", "lines.png", "lineshover.png", "linesoff.png", true)
    ids.panel = gui(PANEL, 10, 210, 120, 70)
    ids.inner = gui(BUTTON, "inner", 20, 220, "note", "normal.png", nil, nil, nil)
    gui(SET, SELECT, ids.panel) gui(PANEL, ids.inner, true)
    gui(1026)
)";

// Gives each test a game folder with the images in it, and the means to open a dialog, act on it
// and look at it. A test may call open() again once the game before has ended; `dialog` then names
// the new window.
class DialogTest : public Desktop {
protected:
    DialogTest() {
        std::string names;
        for (const auto& image : Images) {
            game.write(std::string(image.name) + ".png", solidPng(image.size, image.colour));
            names += format("'%s', ", image.name);
        }
        // Becomes a Lua statement such as images = {'normal', 'pressed', }, where Lua allows the
        // last comma. The closing space keeps it apart from the script that follows on the same
        // line.
        imageList = "images = {" + names + "} ";
    }

    /// Starts the game with the script and waits for its dialog.
    void open(std::string_view script) {
        // The list goes before the script, because scripts such as AllKinds walk through `images`
        // while they load.
        start("openWindow(64, 64) " + imageList + std::string(script));
        // With --sync the search waits until a visible window matches, so the script has to show
        // one named exactly "Dialog". The anchors keep longer names that contain the word from
        // matching.
        dialog = firstWord(tool("xdotool search --sync --onlyvisible --name ^Dialog$"));
    }

    /// Runs xdotool with W standing for the dialog's id.
    void act(const std::string& command) const { xdotool(replaceAll(command, "{W}", dialog)); }
    void click(Point at, int button = 1) const {
        // Positions count from the dialog's own corner, so a test need not know where on the
        // screen it stands.
        act(format("mousemove --window {W} %d %d click %d", at.x, at.y, button));
    }
    void drag(Point from, Point to) const {
        // The toolkit joins a move to the release that follows at once, and sees no drag then.
        act(format("mousemove --window {W} %d %d mousedown 1 mousemove --window {W} %d %d sleep 0.2 mouseup 1", from.x,
                   from.y, to.x, to.y));
    }

    /// Waits until a pixel of the dialog, from its top left corner, has that colour.
    testing::AssertionResult shows(Point at, Argb colour) {
        // The corner is read once, before the wait, so the dialog must not be moving while its
        // pixel is watched.
        const Point origin = dialogOrigin();
        Argb found = 0;
        // The assignment inside the comparison keeps the last colour seen, which the failure
        // message then reports.
        if (waitUntil([&] { return (found = pixel({origin.x + at.x, origin.y + at.y})) == colour; }))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << format("(%d, %d) shows %06X, not %06X", at.x, at.y, found, colour);
    }

    // Takes the position out of a geometry such as "200x100+10+40": the first number begins after
    // the first plus, where stoi stops at the next one, and the second begins after that, giving
    // {10, 40}.
    Point dialogOrigin() const {
        const std::string place = geometry(dialog);
        const size_t plus = place.find('+');
        return {std::stoi(place.substr(plus + 1)), std::stoi(place.substr(place.find('+', plus + 1) + 1))};
    }

    /// Makes an element current, then runs the chunk.
    std::string askOn(const std::string& element, const std::string& chunk) {
        // SET, SELECT and `ids` are globals that AllKinds defines, so this works only with a
        // script that includes it. The element stays current afterwards, and later commands
        // through `ask` act on it too.
        return ask("gui(SET, SELECT, ids." + element + ") " + chunk);
    }

    /// Takes a picture of the dialog, and keeps it where VEK_KEEP_CAPTURES says.
    Capture screenshot(const std::string& name) const {
        const std::string file = game.path(name + ".png");
        tool("import -window " + dialog + " " + file);
        // Without the variable the picture stays in the game's folder alone. With it, a copy of
        // the same name from an earlier run is replaced.
        if (const char* folder = std::getenv("VEK_KEEP_CAPTURES")) {
            std::filesystem::create_directories(folder);
            std::filesystem::copy(file, folder, std::filesystem::copy_options::overwrite_existing);
        }
        return Capture(file);
    }

    // xdotool prints one id to a line when several windows match, and this keeps the first. A text
    // without a space or newline comes back whole, as find_first_of then gives npos.
    static std::string firstWord(const std::string& text) { return text.substr(0, text.find_first_of(" \n")); }
    // Replaces each occurrence, since a command may name the window more than once, as drag()
    // does. The search goes on behind the inserted text, so a `to` that contains `from` is not
    // replaced again. `from` must not be empty, or the loop would find it without end.
    static std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    }

    // The Lua statement that sets `images`, ready to be put before a script.
    std::string imageList;
    // The X window id as decimal text, for xdotool and the other tools. The Lua global `dialog` in
    // AllKinds is something else: the number by which the game's own commands know the window.
    std::string dialog;
};

// Runs without any input: the script checks itself, as a list of small cases that build on each
// other. A new element becomes the current one of its kind, and a command for a kind reads or sets
// that one. This is why setting a slider before there is one changes nothing, and why the knob
// still reads 0.5 at the end of its group, after the colours were made.
TEST_F(DialogTest, CommandsActOnTheCurrentWindowAndElementOfTheirKind) {
    const std::string script = imageList + R"lua(
        local WINDOW, SHOW, SET, SELECT, NAME, DELETE, IMAGE = 4609, 1026, 4616, 2051, 5200, 310, 1532485
        local BUTTON, TOGGLE, SLIDER, TEXT, LIST, CHART, CHOICE, MENU, KNOB, POSITION, COLOUR, PANEL =
            1034, 66610, 66608, 66611, 66612, 66613, 66614, 66615, 66616, 279, 276, 66624
        local function none(...) return select("#", ...) == 0 end
        expect(gui(), true)
        expect(gui(295), 0)
        expect(none(gui(NAME)), true)
        for _, name in ipairs(images) do load(IMAGE, name .. ".png") end
        expect(none(gui(BUTTON, "b", 0, 0, "", "normal.png", nil, nil, nil)), true)

        for _, size in ipairs{{-1, 10}, {10, 20000}, {0, 10}} do
            expect(none(gui(WINDOW, "Bad", size[1], size[2])), true)
        end
        expect(none(gui(WINDOW, "Bad", "normal.bmp")), true)
        local first = gui(WINDOW, "First", 200, 100)
        local second = gui(WINDOW, "Second", gui(IMAGE, "NORMAL.PNG"))
        expect(type(first) == "number" and first ~= second, true)

        -- An image is found by its name in any case, or else by the longest ending that it shares with one; of
        -- equal endings the first loaded wins. Without a shared ending it is missing.
        expect({load(IMAGE, "icons/done.png"), load(IMAGE, "big/done.png")}, {true, true})
        for _, case in ipairs{{"done.png", "icons"}, {"DONE.PNG", "icons"}, {"x/big/done.png", "big"}} do
            expect(gui(IMAGE, case[1]) == gui(IMAGE, case[2] .. "/done.png"), true)
        end
        expect(type(gui(BUTTON, "done", 0, 0, "", "done.png", nil, nil, nil)), "number")
        for _, missing in ipairs{"normal.bmp", "g", ""} do
            expect(none(gui(BUTTON, "b", 0, 0, "", missing, nil, nil, nil)), true)
        end
        expect(none(gui(TOGGLE, "t", 0, 0, "", "on.png", nil, nil, nil, nil, false)), true)
        expect(none(gui(SLIDER, "s", 0, 0, "", 0, 1, 0, "track.png", nil, nil, nil, true)), true)
        expect(none(gui(LIST, "276", 0, 0, "", "lines.png", nil, nil)), true)
        expect(none(gui(CHART, "c", 0, 0, "chart.png", nil, nil, -1, 0, 0, 0, 0, 0, 1)), true)
        expect(none(gui(263, 0, 0, "normal.png")), true)
        expect(none(gui(TEXT, "i", 0, 0, "", 50, 20000, true)), true)

        local button = gui(BUTTON, "button", 0, 0, "", "normal.png", nil, nil, nil)
        expect({gui(NAME), gui(BUTTON)}, {"button", false})
        gui(SET, SLIDER, 5)
        expect(none(gui(SLIDER)), true)

        local list = gui(LIST, "list", 0, 0, "", "lines.png", nil, nil)
        expect({gui(LIST)}, {0, false})
        for _, line in ipairs{"a", "b", "c"} do gui(SET, LIST, line) end
        gui(SET, LIST, 2) expect({gui(LIST)}, {2, false})
        gui(SET, LIST) expect({gui(LIST)}, {0, false})
        gui(SET, LIST, 0) gui(SET, LIST, 1) expect({gui(LIST)}, {0, false})

        local choice = gui(CHOICE, "choice", 0, 0, "", 50, 20)
        expect(gui(CHOICE), 0)
        for _, item in ipairs{"x", "y", "z"} do gui(SET, CHOICE, item, "") end
        expect(gui(CHOICE), 3)
        for _, select in ipairs{{0, 3}, {1, 1}, {9, 1}} do gui(SET, CHOICE, select[1]) expect(gui(CHOICE), select[2]) end

        gui(SLIDER, "slider", 0, 0, "", 0, 10, 0, "track.png", "knob.png", nil, nil, true)
        expect(gui(SLIDER), 0) gui(SET, SLIDER, 12.5) expect(gui(SLIDER), 12.5)
        gui(TOGGLE, "toggle", 0, 0, "", "on.png", "off.png", nil, nil, nil, true)
        expect(gui(TOGGLE), true) gui(SET, TOGGLE, false) expect(gui(TOGGLE), false)
        gui(TEXT, "input", 0, 0, "", 50, 20, false)
        expect(gui(TEXT), "") gui(SET, TEXT, "one\ntwo") expect(gui(TEXT), "one\ntwo")
        gui(SET, TEXT, 5) expect(gui(TEXT), "5")
        gui(KNOB, "knob", 0, 0, 10, 10, "", false)
        expect(none(gui(KNOB, "f0.png", nil, nil)), true)
        expect(gui(KNOB), 0) gui(SET, KNOB, 1.5) expect(gui(KNOB), 1.5)
        gui(POSITION, "positioner", 0, 0, 50, 50, 1, 0, 0, "")
        expect({gui(POSITION)}, {0.5, 0.5}) gui(SET, POSITION, 0.25, 0.75) expect({gui(POSITION)}, {0.25, 0.75})
        gui(COLOUR, "colours", 0, 0, 60, 40, "")
        expect({gui(COLOUR)}, {0, 0, 0}) gui(SET, COLOUR, 0.5, 0.25, 1) expect({gui(COLOUR)}, {0.5, 0.25, 1})
        expect(gui(KNOB), 0.5)

        gui(SET, SELECT, button) expect(gui(NAME), "button")
        gui(DELETE, button) expect(none(gui(NAME)), true)
        -- Selecting another element needs a current one, as every setting does.
        gui(SET, SELECT, list) expect(none(gui(NAME)), true)

        gui(SELECT, first)
        local inFirst = gui(BUTTON, "inFirst", 0, 0, "", "normal.png", nil, nil, nil)
        gui(SELECT, -1) expect(none(gui(BUTTON, "x", 0, 0, "", "normal.png", nil, nil, nil)), true)
        gui(SELECT, second)
        local panel = gui(PANEL, 0, 0, 50, 50)
        expect(gui(NAME), "inFirst")
        gui(SET, SELECT, panel) gui(PANEL, inFirst, true) gui(SET, PANEL, 80, 80)
        gui(SET, SELECT, list) gui(DELETE, panel) expect(gui(NAME), "list")
        gui(DELETE) expect(none(gui(NAME)), true)

        gui(SELECT, first)
        gui(CHART, "chart", 0, 0, "chart.png", nil, nil, 5, 0, 0, 0, 0, 0, 1)
        expect(gui(NAME), "(name unspecified)")
        gui(SET, CHART, 7, 0.5) gui(SET, CHART, 1e9, 1)
        -- The button went with its panel, and an unknown id selects none.
        gui(SET, SELECT, inFirst) expect(none(gui(NAME)), true)
        gui(MENU, "menu", 0, 0, 50, 20)
        expect(gui(NAME), "menu")
        gui(MENU, "File/Open", "f", 0) gui(MENU, 276, 1, 1, 1, 0, 0, 0)
        gui(66617, "label") gui(66617, "Courier", 0) gui(66617, "courierbold", 14) gui(66609, "tip") gui(66609, false)
        expect(none(gui(12345)), true)
        expect(none(gui(SHOW, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14)), true)
        gui(SHOW)
    )lua";
    // Two files share the ending "done.png". The script loads the one in icons first, so the bare
    // name finds that one, and only a longer ending such as "big/done.png" reaches the other.
    for (const char* name : {"icons/done.png", "big/done.png"}) game.write(name, solidPng({20, 10}, 0x00FF00));
    game.check(script);
    // Without a display nothing is shown, and everything else works.
    game.environment("DISPLAY", "").check(script);
}

// Clicks, types and drags on the elements of AllKinds and compares what their callbacks wrote. A
// button, a toggle or a list line reports twice in one click, when pressed and when let go. `note`
// reads the value inside the callback, so the log also shows whether the value had changed by
// then: the toggle, which starts off, gives false at the press and true at the release.
TEST_F(DialogTest, EveryKindCallsItsFunctionWithItsValue) {
    open(AllKinds);
    const struct {
        // `action` is a command line for act(), and `log` the whole text that its callbacks should
        // write. Fractions appear there with two decimals and whole numbers without any.
        std::string action, log;
    } cases[] = {
        {"windowfocus --sync {W} mousemove --window {W} 20 20 click 1", "button=true;button=false;"},
        {"mousemove --window {W} 70 20 click 1", "toggle=false;toggle=true;"},
        {"mousemove --window {W} 70 20 click 1", "toggle=true;toggle=false;"},
        {"mousemove --window {W} 165 20 click 1", "slider=0.49;"},
        {"mousemove --window {W} 30 60 click 1 type hi", "input=h;input=hi;"},
        {"mousemove --window {W} 150 70 click 1", "list=2 true;list=2 false;"},
        {"mousemove --window {W} 150 82 click 3", "list=3 true;list=3 false;"},
        {"mousemove --window {W} 290 60 click 1 sleep 0.3 key Up Return", "choice=2;"},
        // Picking the item that is already chosen calls nothing.
        {"mousemove --window {W} 290 60 click 1 sleep 0.3 key Return sleep 0.3 click 1 sleep 0.3 key Up Return",
         "choice=1;"},
        {"mousemove --window {W} 260 90 click 1 sleep 0.3 key Down Return", "opened;"},
        {"mousemove --window {W} 20 130 mousedown 1 mousemove --window {W} 60 130 sleep 0.2 mouseup 1",
         "knob=0;knob=0.20;"},
        {"mousemove --window {W} 70 140 click 1", "positioner=0.50 0.50;"},
        {"mousemove --window {W} 231 123 click 1", "colours=1 1 1;"},
        {"mousemove --window {W} 217 160 click 1", "colours=1 0 0;"},
        {"mousemove --window {W} 181 125 click 1", "colours=0.50 1 0;"},
        {"mousemove --window {W} 30 230 click 1", "inner=true;inner=false;"},
    };
    // The order of the cases matters, as they share one dialog. The toggle's second click undoes
    // its first, and the choice starts on the last item added, 3: one step up gives 2, choosing 2
    // again writes nothing, and another step up gives 1. The log is emptied after each case so
    // that the next one starts from nothing.
    for (const auto& c : cases) {
        act(c.action);
        EXPECT_TRUE(becomes("log", c.log)) << c.action;
        ask("log = ''");
    }
    // The callback of the positioner still read 0.50 for both values, so the new ones are read
    // here. The click at (70, 140) lay 20 pixels into a field of 80 that starts at (50, 120),
    // about a quarter of the way along both axes, which is 0.2 in tenths.
    EXPECT_EQ(askOn("positioner", "return ('%.1f %.1f'):format(gui(279))"), "0.2 0.2");
    // The text typed earlier is still there after all the clicks on other elements.
    EXPECT_EQ(askOn("input", "return gui(TEXT)"), "hi");
    EXPECT_EQ(ask("return gui(295)"), "294");
}

// Takes elements through their states and tells the image shown by its colour. The loop covers
// idle, hovered and inactive; the steps after it cover a held button, a button that has no image
// for that, and a toggle that is switched on.
TEST_F(DialogTest, HoverPressedAndInactiveImagesShow) {
    open(AllKinds);
    // A screen position, used without --window. The dialog stands at (200, 40) and is 290 high, so
    // the pointer is well below it.
    const Point away = {0, 1000};
    const struct {
        const char* element;
        Point at;
        // Where an element has no image for a state, its idle colour is expected again: the slider
        // and the list when inactive, and `inner` in all three columns. The slider's point lies on
        // its knob, which stands at the left end for the value 0.
        Argb idle, hovered, inactive;
    } cases[] = {
        {"button", {20, 20}, 0xFF0000, 0x0000FF, 0x808080},    {"toggle", {70, 20}, 0x800080, 0xFF8000, 0x808080},
        {"slider", {112, 20}, 0xFFFF00, 0x00FFFF, 0xFFFF00},   {"list", {230, 105}, 0x102040, 0x204060, 0x102040},
        {"knob", {15, 125}, 0xFF0000, 0x800000, 0x808080},     {"chart", {255, 125}, 0x003000, 0x204060, 0x606060},
        {"skinned", {340, 250}, 0x102040, 0x204060, 0x606060}, {"inner", {30, 230}, 0xFF0000, 0xFF0000, 0xFF0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        act(format("mousemove %d %d", away.x, away.y));
        EXPECT_TRUE(shows(c.at, c.idle));
        act(format("mousemove --window {W} %d %d", c.at.x, c.at.y));
        EXPECT_TRUE(shows(c.at, c.hovered));
        // The pointer still rests on the element, so this also shows that the inactive image takes
        // precedence over the hovered one.
        askOn(c.element, "gui(SET, 1029)");
        EXPECT_TRUE(shows(c.at, c.inactive));
        // The pointer leaves before the element is enabled again. Otherwise the hovered image
        // would show where the idle one is expected.
        act(format("mousemove %d %d", away.x, away.y));
        askOn(c.element, "gui(SET, 1026)");
        EXPECT_TRUE(shows(c.at, c.idle));
    }

    act("mousemove --window {W} 20 20 mousedown 1");
    EXPECT_TRUE(shows({20, 20}, 0x00FF00));
    act("mouseup 1");
    // The pointer has not moved, so letting go leads to the hovered image and not to the normal
    // one.
    EXPECT_TRUE(shows({20, 20}, 0x0000FF));
    ask("log = ''");
    // `inner` has only its normal image. The log proves that the press arrived, since the picture
    // alone could not.
    act("mousemove --window {W} 30 230 mousedown 1");
    EXPECT_TRUE(becomes("log", "inner=true;"));
    EXPECT_TRUE(shows({30, 230}, 0xFF0000));
    act("mouseup 1");
    act("mousemove --window {W} 70 20 click 1");
    // The click turned the toggle on with the pointer over it, so "onhover" shows first and "on"
    // once the pointer has left.
    EXPECT_TRUE(shows({70, 20}, 0x00FFFF));
    act("mousemove 0 1000");
    EXPECT_TRUE(shows({70, 20}, 0xFFFF00));
}

// Compares a knob that is not clamped, which `wrapping` is by its last argument, with the clamped
// one of AllKinds. Both have the frames red, green and blue, in this order.
TEST_F(DialogTest, KnobsShowTheFrameOfTheirValue) {
    open(std::string(AllKinds) + R"(
        gui(2051, dialog)
        ids.wrapping = gui(KNOB, "wrapping", 150, 220, 30, 30, "note", false)
        for i = 0, 2 do gui(KNOB, "f" .. i .. ".png", nil, nil) end
    )");
    act("mousemove 0 1000");
    // Three frames share the turn between them. One that is not clamped shows what its value has beyond whole turns,
    // which are a little longer than 1, so that 1 shows the last frame.
    const struct {
        // The colours fit twice the remainder, rounded down, as the frame's index. 0.75 gives 1.5
        // and so frame 1, green; 1 gives 2, blue; 1.5 leaves a little less than 0.5 and so frame
        // 0, red; 2 leaves a little less than 1, which is still frame 1; and -0.6 wraps to about
        // 0.4, frame 0.
        double value;
        Argb colour;
    } cases[] = {{0.75, 0x00FF00}, {1, 0x0000FF}, {1.5, 0xFF0000}, {2, 0x00FF00}, {-0.6, 0xFF0000}, {0, 0xFF0000}};
    for (const auto& c : cases) {
        askOn("wrapping", format("gui(SET, KNOB, %g)", c.value));
        EXPECT_TRUE(shows({160, 230}, c.colour)) << c.value;
    }
    // The drag is 280 pixels long, where 40 pixels gave 0.20 in the test above, so it would pass 1
    // without the clamp. It ends away from the knob, which therefore shows its plain last frame
    // and not the hovered one.
    drag({20, 130}, {300, 130});
    EXPECT_EQ(askOn("knob", "return gui(KNOB)"), "1");
    EXPECT_TRUE(shows({20, 130}, 0x0000FF));
}

// Shows one render texture in two previews, the second with a callback, and follows it through new
// colours, a reset of the device and its release.
TEST_F(DialogTest, APreviewFollowsItsRenderTextureWhileTheGameRuns) {
    // `paint` draws nothing, so the colour of the texture comes from what `draw` sets out of
    // `shade` before it renders. Changing `shade` through `ask` is thus enough to change both
    // previews from the next frame on.
    open(R"(
        new(5891, 0, "document") new(5897, 0, "textures") new(5639, "live", 32, 32)
        shade = {255, 0, 0}
        function paint() end
        function draw() set(276, shade[1], shade[2], shade[3]) rendert("paint") end
        addeventcb("draw", "render", 1)
        frames = 0
        function count() frames = frames + 1 end
        addeventcb("count", "perframe", 1)
        log = ""
        function note(name) log = log .. name .. ";" end
        function ready() end
        gui(5632, "ready")
        gui(4609, "Dialog", 100, 60) gui(279, 200, 100)
        gui(263, 10, 10, "live")
        gui(263, 50, 10, "live", "note")
        gui(1026)
    )");
    for (const Argb colour : {0xFF0000, 0x00FF00, 0x0000FF}) {
        // Splits the colour into the three numbers of the Lua table: 0x00FF00 becomes {0, 255, 0}.
        // The shift binds tighter than the mask, and red needs no mask because these colours have
        // nothing above it.
        ask(format("shade = {%d, %d, %d}", colour >> 16, colour >> 8 & 255, colour & 255));
        const int frames = std::stoi(ask("return frames"));
        EXPECT_TRUE(shows({20, 20}, colour));
        EXPECT_TRUE(shows({60, 20}, colour));
        // The frame count has to grow while the previews are watched, which rules out that showing
        // them holds up the game.
        EXPECT_GT(std::stoi(ask("return frames")), frames);
    }
    // A new size resets the device, which takes the texture's pixels away until it is drawn again.
    ask("setwindow(0, 0, 80, 80) shade = {255, 255, 0}");
    // Yellow was not used before, so seeing it means that the texture was drawn again after the
    // reset and copied to the preview.
    EXPECT_TRUE(shows({20, 20}, 0xFFFF00));
    click({60, 20});
    // One click gives two calls, for press and release. A preview is given no name of its own, so
    // the callback gets the placeholder.
    EXPECT_TRUE(becomes("log", "(name unspecified);(name unspecified);"));

    ask("free(263)");
    // Once the textures are freed the previews turn black and do not keep their last picture.
    EXPECT_TRUE(shows({20, 20}, 0x000000));
    EXPECT_TRUE(shows({60, 20}, 0x000000));
}

// Checks size and position as X reports them, and then which window is the parent of the dialog.
// No window manager is started for this test, so none can frame or move the windows.
TEST_F(DialogTest, WindowsKeepTheirSizeMoveAndNestInEachOther) {
    open(R"(
        function ready() end
        gui(5632, "ready")
        outer = gui(4609, "Outer", 300, 200) gui(279, 400, 300) gui(1026)
        gui(4609, "Dialog", 200, 100) gui(279, 10, 40) gui(1026)
    )");
    const std::string outer = firstWord(tool("xdotool search --sync --onlyvisible --name ^Outer$"));
    // As xwininfo writes ids.
    const auto hex = [](const std::string& id) { return format("%#lx", std::stoul(id)); };
    // The first 279 after a window is made places that window, so both stand where the script put
    // them, in the size they were made with.
    EXPECT_EQ(geometry(dialog), "200x100+10+40");
    EXPECT_EQ(geometry(outer), "300x200+400+300");
    ask("gui(279, 50, 60)");
    EXPECT_TRUE(waitUntil([&] { return geometry(dialog) == "200x100+50+60"; })) << geometry(dialog);

    // Given a window, the command makes the dialog a child of it; given nothing, it takes the
    // dialog out again; and its negative number puts it into the window of the game.
    ask("gui(5394, outer)");
    EXPECT_THAT(tool("xwininfo -children -id " + outer), HasSubstr(hex(dialog)));
    ask("gui(5394)");
    EXPECT_THAT(tool("xwininfo -children -id " + outer), Not(HasSubstr(hex(dialog))));
    ask("gui(-5394)");
    // xwininfo lists the parent as well as the children, so this time the question goes to the
    // dialog itself and the game's window is found in the answer.
    EXPECT_THAT(tool("xwininfo -children -id " + dialog), HasSubstr(hex(window())));
}

// Changes border and style while the dialog is open and reads the results from its X properties.
// The window manager has to run first, because it is the one that keeps the "above" state.
TEST_F(DialogTest, StyleAndBorderReachTheWindowManager) {
    startWindowManager();
    open(R"(
        function ready() end
        gui(5632, "ready")
        gui(4609, "Dialog", 100, 60) gui(1026)
    )");
    // Each call runs xprop anew, so the waits below see changes as they happen.
    const auto property = [&](const char* name) { return tool("xprop -id " + dialog + " " + name); };
    // Flags, functions, decorations: a frame unless decorations are given (bit 1) and none.
    const auto hasFrame = [&] {
        unsigned flags = 0, functions = 0, decorations = 0;
        // Skips to the equals sign and reads three hexadecimal numbers. For "= 0x2, 0x0, 0x0" the
        // flags say that decorations are given and these are 0, so there is no frame. If the
        // window lacks the property, the answer has no equals sign and fewer than three numbers
        // are read, which counts as having a frame.
        const int read =
            std::sscanf(property("_MOTIF_WM_HINTS").c_str(), "%*[^=]= %x, %x, %x", &flags, &functions, &decorations);
        return read < 3 || !(flags & 2) || decorations != 0;
    };
    const auto isAbove = [&] { return property("_NET_WM_STATE").find("_NET_WM_STATE_ABOVE") != std::string::npos; };
    ASSERT_TRUE(hasFrame()) << property("_MOTIF_WM_HINTS");
    ask("gui(2050, 0)");
    EXPECT_TRUE(waitUntil([&] { return !hasFrame(); })) << property("_MOTIF_WM_HINTS");
    ask("gui(2050, 1)");
    EXPECT_TRUE(waitUntil(hasFrame));

    // The plain style is always 0 here, which has no frame.
    ask("gui(272, 8)");
    EXPECT_TRUE(waitUntil([&] { return isAbove() && !hasFrame(); }));
    ask("gui(272, 0)");
    EXPECT_TRUE(waitUntil([&] { return !isAbove(); }));
    ask("gui(272, 8, 0xCF0000)");
    // That a state does not come cannot be waited for. This extra round trip through the game
    // gives the change a chance to arrive before the check, which looks only once. With the third
    // argument, the same 8 is not expected to keep the dialog above.
    EXPECT_EQ(ask("return 1"), "1");
    EXPECT_FALSE(isAbove());
}

// Closes a dialog from the keyboard, first with a function set for it, which runs and leaves the
// dialog open, and then without one, which hides it.
TEST_F(DialogTest, ClosingCallsTheWindowsFunctionOrElseHidesIt) {
    startWindowManager();
    open(R"(
        log = ""
        function closing() log = log .. "closing;" end
        function ready() end
        gui(5632, "ready")
        gui(4609, "Dialog", 100, 60) gui(1032, "closing") gui(1026)
    )");
    // Hiding takes the desktop's window away, and showing makes another.
    const auto isViewable = [&] {
        // Searches by name, because the id in `dialog` goes stale when the window is made anew.
        // Without --sync xdotool answers at once, with a status other than 0 if it finds nothing.
        return server.run({"xdotool", "search", "--onlyvisible", "--name", "^Dialog$"}).status == 0;
    };
    for (const char* closing : {"key alt+F4", "key Escape"}) {
        // Keys go to the active window, so the dialog is activated before each of them.
        xdotool("windowactivate --sync " + dialog);
        xdotool(closing);
        EXPECT_TRUE(becomes("log", "closing;")) << closing;
        EXPECT_TRUE(isViewable());
        ask("log = ''");
    }
    ask("gui(1032, '')");
    xdotool("windowactivate --sync " + dialog);
    xdotool("key alt+F4");
    EXPECT_TRUE(waitUntil([&] { return !isViewable(); }));
    // The loop left the log empty, so the empty answer shows that hiding the dialog did not run
    // `closing`.
    EXPECT_EQ(ask("gui(1026) return log"), "");
    EXPECT_TRUE(waitUntil(isViewable));
}

// Queues functions for the dialogs and checks that they run in turn. The first queueing in a game
// returns a thread, and the second returns nothing.
TEST_F(DialogTest, QueuedCallbacksRunOneAfterTheOther) {
    open(R"(
        log = ""
        function first() log = log .. "first;" end
        function second() log = log .. "second;" end
        function ready() end
        expect(type(gui(5632, "ready")), "thread")
        expect(select("#", gui(5632, "ready")), 0)
        gui(4609, "Dialog", 100, 60) gui(1026)
    )");
    // The second waits until the first has been taken, which has then run.
    EXPECT_THAT(ask("gui(5632, 'first') gui(5632, 'second') return log"), testing::StartsWith("first;"));
    // Only the first function is sure to have run when the chunk above returns, so the second is
    // waited for.
    EXPECT_TRUE(becomes("log", "first;second;"));
}

// The script shows a dialog without queueing anything first, and a click on its button must then
// be lost and not saved up.
TEST_F(DialogTest, EventsCallNoScriptBeforeTheFirstQueuedCallback) {
    open(R"(
        log = ""
        function note(name) log = log .. name .. ";" end
        gui(4609, "Dialog", 100, 60)
        expect(load(1532485, "normal.png"), true)
        gui(1034, "button", 10, 10, "note", "normal.png", nil, nil, nil)
        gui(1026)
    )");
    click({20, 20});
    // The button is drawn even so: only the calls into the script are missing, not the dialog
    // itself.
    EXPECT_TRUE(shows({20, 20}, 0xFF0000));
    EXPECT_EQ(ask("function ready() end gui(5632, 'ready') return log"), "");
    click({20, 20});
    // Exactly two entries, the press and the release of the second click. Had the first click been
    // kept for later, there would be four.
    EXPECT_TRUE(becomes("log", "button;button;"));
}

// While the game holds the dialogs with lock(17), input has to wait but the game's own commands go
// on working.
TEST_F(DialogTest, HeldDialogsHandleTheirEventsWhenLetGo) {
    open(std::string(AllKinds));
    EXPECT_EQ(ask("return lock(17)"), "0");
    click({20, 20});
    // The click has reached the window by now and has called nothing, while the slider takes its
    // new value under the hold.
    EXPECT_EQ(ask("gui(4616, 2051, ids.slider) gui(4616, 66608, 0.5) return log"), "");
    ask("unlock(17)");
    // Letting go delivers the waiting press and release in their order.
    EXPECT_TRUE(becomes("log", "button=true;button=false;"));
    // The value set during the hold has survived the events that were handled after it.
    EXPECT_EQ(askOn("slider", "return gui(SLIDER)"), "0.5");
}

// A thread (`worker`) or the frame (`framely`) fires "g", whose callback holds the host lock until the log shows the
// cue. Then it calls `turn`. The button calls `pressed`.
constexpr std::string_view FiringAndAButton = R"(
    log = ""
    function noop() end
    function ready() end
    gui(5632, "ready")
    new(cEVENT, "g") new(cEVENT, "other")
    function inside()
        while not log:find(cue) do sleep(0.001) end
        sleep(0.05)
        turn()
        log = log .. "turned;"
    end
    addeventcb("inside", "g", 1)
    function framely() freecb(9) trigger("g") end
    gui(4609, "Dialog", 100, 60)
    expect(load(1532485, "normal.png"), true)
    gui(1034, "button", 10, 10, "pressed", "normal.png", nil, nil, nil)
    gui(1026)
)";

// The holder of the host lock turns to the dialogs while a click's callback waits for that lock. A hold on the
// dialogs keeps the callback waiting after the firing, too.
TEST_F(DialogTest, ACallbackThatWaitsForTheHostLockLetsItsHolderTurnToTheDialogs) {
    // The two ways to fire "g": from a thread of the script, or from the frame loop by a function
    // that removes itself first, so that it fires only once.
    constexpr const char *Thread = "new(5632, 'worker')", *Frame = "addeventcb('framely', 'perframe', 9)";
    const struct {
        // `holder` starts the firing; `turn` is what the firing's callback does with the dialogs;
        // `waiting` is the call inside the click's callback that needs the host lock; `after` is
        // what the worker does once the firing is over; `log` is the order expected. In the first
        // case the click logs "pressed;" and waits in addeventcb, the firing sees its cue, turns
        // to the dialogs and logs "turned;", and when it ends the click gets the lock and logs
        // "locked;".
        const char *holder, *turn, *waiting, *after, *log;
    } cases[] = {
        {Thread, "lock(17) unlock(17)", "addeventcb('noop', 'perframe', 7)", "", "pressed;turned;locked;"},
        {Thread, "gui(5632, 'noop') gui(5632, 'noop')", "trigger('other')", "", "pressed;turned;locked;"},
        {Frame, "lock(17) unlock(17)", "freecb(7)", "", "pressed;turned;locked;"},
        {Frame, "gui(5632, 'noop') gui(5632, 'noop')", "free(cEVENT, 'other', 'none')", "", "pressed;turned;locked;"},
        {Thread, "lock(17)", "freecb(7)", "sleep(0.1) log = log .. 'let go;' unlock(17)",
         "pressed;turned;let go;locked;"},
    };
    for (const auto& c : cases) {
        // The three places are filled by turn, after and waiting, which is not the order of the
        // fields. These functions may be defined after the dialog is shown, since Lua looks
        // globals up at the call and nothing calls them before the test fires "g" or clicks.
        open(std::string(FiringAndAButton) + format(R"(
            cue = "pressed"
            function turn() %s end
            function worker() trigger("g") %s end
            function pressed()
                if log ~= "" then return end -- and not once more when the button comes up
                log = log .. "pressed;" %s log = log .. "locked;"
            end
        )",
                                                    c.turn, c.after, c.waiting));
        // The firing starts before the click, so that the host lock is already taken when the
        // button's callback asks for it.
        ask(c.holder);
        // Measured from before the click. With the limit of 3 seconds, even a single hand-off that
        // gave up would fail the case, although the log would come out right in the end.
        const auto began = std::chrono::steady_clock::now();
        click({20, 20});
        EXPECT_TRUE(becomes("log", c.log)) << c.holder << " " << c.turn;
        // Each hand-off with the dialog thread would give up after 7 seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(3)) << c.holder << " " << c.turn;
        // Each case opens a game of its own, so this one has to end, and end well, before the next
        // open().
        ask("exit()");
        EXPECT_TRUE(process->finish().succeeded());
    }
}

// The frame's hold gives up at once, as the click's callback waits for the loop. The callback must not be held
// later where it waits for the host lock: the loop that holds the dialogs is held by it.
TEST_F(DialogTest, AHoldThatGaveUpWaitingLeavesACallbackThatHoldsTheLoop) {
    // `pressed` logs and sleeps, which leaves a frame time to call `holding`; that asks for the
    // dialogs and logs "held;" when lock(17) returns. This is the cue for `inside`, which logs
    // "turned;" and ends the firing, and so the addeventcb in `pressed` can go on to "locked;".
    // `holding` lets go of the dialogs only after it has seen "locked", so if its hold kept the
    // callback back, neither would ever move again.
    open(std::string(FiringAndAButton) + R"(
        cue = "held"
        function turn() end
        function worker() trigger("g") end
        function holding()
            if log == "pressed;" then lock(17) log = log .. "held;" end
            if log:find("locked") then freecb(3) unlock(17) end
        end
        addeventcb("holding", "perframe", 3)
        function pressed()
            if log ~= "" then return end
            log = "pressed;"
            sleep(0.2)
            lock(18) addeventcb("noop", "perframe", 7) unlock(18)
            log = log .. "locked;"
        end
    )");
    // The worker comes first, so that its firing is already waiting for the cue with the host lock
    // held when the click arrives.
    ask("new(5632, 'worker')");
    click({20, 20});
    EXPECT_TRUE(becomes("log", "pressed;held;turned;locked;"));
    ask("exit()");
    EXPECT_TRUE(process->finish().succeeded());
}

// Ends the game in three ways with two dialogs open: from a chunk of the game, from a queued
// callback, and from the callback of a button.
TEST_F(DialogTest, TheGameEndsAtOnceWithDialogsOpen) {
    for (const char* ending : {"exit()", "gui(5632, 'leave')", "gui(4616, 2051, button)"}) {
        open(R"(
            function leave() exit() end
            function ready() end
            gui(5632, "ready")
            gui(4609, "Other", 100, 60) gui(1026)
            gui(4609, "Dialog", 100, 60)
            expect(load(1532485, "normal.png"), true)
            button = gui(1034, "button", 10, 10, "leave", "normal.png", nil, nil, nil)
            gui(1026)
        )");
        const auto began = std::chrono::steady_clock::now();
        // The answer is not used, as the game may be ending while it is asked.
        ask(ending);
        // The third chunk only makes the button current and ends nothing. It is this click that
        // runs `leave`, from within an event of the dialog.
        if (std::string_view(ending).starts_with("gui(4616")) click({20, 20});
        EXPECT_TRUE(process->finish().succeeded()) << ending;
        // Each hand-off with the dialog thread would give up after 7 seconds.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(4)) << ending;
    }
}

// What a game does that shows its state in a dialog: every frame, and on a thread of its own. A click on the inner
// button deletes it from its own callback, which also holds the dialogs and the game.
constexpr std::string_view Churn = R"(
    function churn(n)
        local function on(element) gui(SET, SELECT, ids[element]) end
        lock(17)
        on("slider") gui(SET, SLIDER, n % 10 / 10)
        on("toggle") gui(SET, TOGGLE, n % 2 == 0)
        on("input") gui(SET, TEXT, "frame " .. n)
        on("list") if n % 20 == 0 then gui(SET, LIST, 0) end gui(SET, LIST, "line " .. n) gui(SET, LIST, n % 3 + 1)
        unlock(17)
        on("knob") gui(SET, KNOB, n / 100)
        on("colours") gui(SET, COLOUR, n % 3 / 2, 0.5, 1)
        on("chart") gui(SET, CHART, n % 5 + 1, n % 7 / 7)
        on("positioner") gui(SET, POSITION, 0.3, 0.6)
        on("choice") gui(SET, CHOICE, n % 3 + 1) if n % 50 == 0 then gui(SET, CHOICE, "Item" .. n, "") end
        on("button") gui(66609, "tip " .. n) gui(SET, n % 2 == 0 and 1026 or 1029)
        if n % 10 == 0 then
            gui(310, ids.inner)
            gui(2051, dialog)
            ids.inner = gui(BUTTON, "inner", 20, 220, "vanish", "normal.png", nil, nil, nil)
            gui(SET, SELECT, ids.panel) gui(PANEL, ids.inner, true)
        end
    end
    function vanish()
        lock(17) unlock(17)
        lock(18) gui(310, ids.inner) unlock(18)
        log = log .. "vanished;"
    end
    frame = 0
    function everyFrame() frame = frame + 1 churn(frame) end
    addeventcb("everyFrame", "perframe", 1)
    spun = 0
    function spin() while not stopping do spun = spun + 1 churn(spun) sleep(0.001) end end
    new(5632, "spin")
    function stop() stopping = true end
    addeventcb("stop", "onexit", 1)
)";

// Changes, deletes and makes elements from the frame and from a thread while clicks and drags
// arrive. What counts is that the game keeps running and ends in order. Values are not compared:
// outside lock(17), selecting an element and setting it are two steps, and the other side may
// select another element in between.
TEST_F(DialogTest, ChangingWidgetsWhileTheyAreClickedIsSafe) {
    // Churn builds on AllKinds: it uses the constants and `ids` from there, and replaces the inner
    // button by one that calls `vanish`.
    open(std::string(AllKinds) + std::string(Churn));
    for (int round = 0; round < 3; ++round) {
        // The points hit, in order, the button, the toggle, the slider, the list, the input, the
        // positioner, the colours twice, the inner button and the choice.
        for (const Point at : {Point{20, 20},
                               {70, 20},
                               {160, 20},
                               {150, 70},
                               {30, 60},
                               {90, 160},
                               {200, 150},
                               {231, 150},
                               {30, 230},
                               {290, 60}})
            click(at);
        // The two drags keep the knob and then the slider pressed for a while, as their values are
        // being set by the script.
        drag({20, 130}, {50, 140});
        drag({112, 20}, {180, 20});
        act("mousemove --window {W} 290 60 click 1 sleep 0.1 key Down Return");
    }
    const int frames = std::stoi(ask("return frame"));
    // The count is compared with one taken after all the input, so the loop must still be running
    // and not merely have run before.
    EXPECT_TRUE(waitUntil([&] { return std::stoi(ask("return frame")) > frames; }));
    // The button is there again after at most ten frames.
    EXPECT_TRUE(waitUntil([&] {
        // The button is missing between its deletion and the next tenth round of `churn`, so a
        // single click could fall into the gap. Each poll therefore clicks again.
        click({30, 230});
        // The other elements write to the same log, so the entry is searched for and the log not
        // compared as a whole.
        return ask("return log").find("vanished;") != std::string::npos;
    }));
    ask("exit()");
    // The thread `spin` would loop for ever, but `stop` runs on "onexit" and sets the flag that
    // ends it, so the game can finish.
    EXPECT_TRUE(process->finish().succeeded());
}

// Looks at the elements of AllKinds in one picture, with all pixels from the same moment, where
// shows() would wait for each in turn.
TEST_F(DialogTest, ShowsEveryKindWithItsImages) {
    open(AllKinds);
    // With the pointer away, the idle images are the ones expected.
    act("mousemove 0 1000");
    ask("gui(SET, SELECT, ids.list) gui(SET, LIST, 2)");
    const Capture shot = screenshot("dialog");
    // In order: the button, the toggle while off, the slider's knob and then its track, the first
    // frame of the knob, the inner button in its panel, the chart, and the background of the
    // skinned input.
    EXPECT_TRUE(shot.shows(20, 20, 0xFF0000));
    EXPECT_TRUE(shot.shows(70, 20, 0x800080));
    EXPECT_TRUE(shot.shows(112, 20, 0xFFFF00));
    EXPECT_TRUE(shot.shows(150, 20, 0x303030));
    EXPECT_TRUE(shot.shows(20, 130, 0xFF0000));
    EXPECT_TRUE(shot.shows(30, 230, 0xFF0000));
    EXPECT_TRUE(shot.shows(255, 125, 0x003000));
    EXPECT_TRUE(shot.shows(340, 250, 0x102040));
    // Counts the white pixels in the chart's 100 by 60 area. Its image is dark green, so white can
    // come only from the line drawn through the five values, and more than 60 pixels mean a line
    // and not a few dots.
    int lineInChart = 0;
    for (int y = 120; y < 180; ++y)
        for (int x = 250; x < 350; ++x) lineInChart += shot.at(x, y) == 0xFFFFFF;
    EXPECT_GT(lineInChart, 60);
}

} // namespace
} // namespace vek::test
