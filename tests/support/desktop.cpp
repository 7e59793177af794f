/*
 * Watches and drives a running game through command line tools, Xlib and questions in Lua. A
 * question travels as a file in the game's folder: ask writes it, the callback that start appends
 * to the script runs it in "onpost", and the answer comes back on the game's output. Hence start
 * has to come before ask and becomes. Questions are numbered so that an answer is not mistaken for
 * an earlier one.
 */
#include "support/desktop.h"

#include "base/text.h"

#include <filesystem>
#include <iterator>
#include <sstream>

#include <X11/Xutil.h>

namespace vek::test {

namespace {

// loadfile gives nil while there is no question, so such frames do nothing. The file is removed
// before it runs, so a question is answered once. Counting with select keeps nil results, which
// are printed as "nil".
constexpr std::string_view Answerer = R"(
    local function text(...)
        local words = {}
        for i = 1, select("#", ...) do words[i] = tostring((select(i, ...))) end
        return table.concat(words, " ")
    end
    function answerQuestion()
        local question = loadfile("question")
        if question and os.remove("question") then print("<" .. text(question()) .. ">") end
    end
    addeventcb("answerQuestion", "onpost", 0)
)";

// Reads up to the first character that is no digit; an empty label means the start of the text,
// and a missing one gives "?".
std::string numberAfter(const std::string& text, std::string_view label) {
    const size_t start = text.find(label);
    return start == std::string::npos ? "?" : std::to_string(std::atoi(text.c_str() + start + label.size()));
}

} // namespace

void Desktop::startWindowManager() {
    // It is ready for windows only some time after it has announced itself, and then runs its start-up command.
    windowManager.emplace(std::vector<std::string>{"openbox", "--sm-disable", "--startup", "echo ready"},
                          Environment{{"DISPLAY", server.display()}, {"HOME", game.path()}});
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(windowManager->waitForOutput("ready"));
}

void Desktop::start(std::string_view script) {
    process = &game.start(std::string(script) + std::string(Answerer));
    ask("");
}

std::string Desktop::tool(const std::string& command) const {
    std::istringstream words(command);
    // Blanks separate the words and quotes mean nothing here, so an argument cannot contain a
    // blank.
    const Outcome outcome = server.run({std::istream_iterator<std::string>(words), {}});
    EXPECT_EQ(outcome.status, 0) << command << ": " << outcome.err;
    return outcome.out;
}

std::string Desktop::ask(const std::string& chunk) {
    const std::string start = format("<%d", ++questions_);
    // The call comes last in the list, so all its results are kept. The chunk must not end in a
    // Lua line comment, which would swallow the "end" after it.
    const std::string question = format("return %d, (function() %s end)()", questions_, chunk.c_str());
    // Renaming makes the question appear complete, so the game cannot load a half-written file.
    std::filesystem::rename(game.write("draft", question), game.path("question"));
    const testing::AssertionResult answered = process->waitForOutput(start);
    EXPECT_TRUE(answered) << chunk;
    if (!answered) return "no answer";
    const std::string out = process->out();
    const size_t first = out.find(start) + start.size(), end = out.find(">\n", first);
    // From "<3 320 200>" this takes "320 200", skipping the blank after the number; "<3>" means
    // nothing was returned.
    return end == first ? "" : out.substr(first + 1, end - first - 1);
}

testing::AssertionResult Desktop::becomes(const std::string& expression, const std::string& value) {
    std::string last;
    // A failure, such as an unanswered question, ends the wait early instead of asking until time
    // runs out.
    waitUntil([&] { return (last = ask("return " + expression)) == value || HasFailure(); });
    if (last == value) return testing::AssertionSuccess();
    return testing::AssertionFailure() << expression << " stayed " << last << ", not " << value;
}

std::string Desktop::window() const {
    return numberAfter(tool("xdotool search --class VEK_ZIRO_PALEND"), "");
}

std::string Desktop::geometry(const std::string& window) const {
    const std::string info = tool("xwininfo -id " + window);
    return numberAfter(info, "Width:") + "x" + numberAfter(info, "Height:") + "+" +
           numberAfter(info, "Absolute upper-left X:") + "+" + numberAfter(info, "Absolute upper-left Y:");
}

Argb Desktop::pixel(Point position) const {
    Display* display = XOpenDisplay(server.display().c_str());
    // The root window shows what is really on the screen, including anything that covers the game.
    // The position must lie on the screen, or Xlib's default error handler ends the test program.
    XImage* image = XGetImage(display, XDefaultRootWindow(display), position.x, position.y, 1, 1, AllPlanes, ZPixmap);
    const Argb colour = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    XCloseDisplay(display);
    return colour;
}

} // namespace vek::test
