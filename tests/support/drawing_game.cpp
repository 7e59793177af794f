/*
 * Runs a Lua drawing script in the game and afterwards compares the pictures it saved with the
 * pixels it expects. In the Prelude, frame leaves a draw function for the "render" callback and
 * ticks until that has run, and capture does so with a new 128 by 128 texture selected and saves
 * it as a PNG file. expectPixel compares nothing, it only notes the expectation under the name of
 * the latest capture. Once the game has ended, draws reads those notes and checks them through
 * Capture.
 */
#include "support/drawing_game.h"

#include "base/text.h"
#include "platform/image/picture_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace vek::test {

namespace {

constexpr const char* ExpectationsFile = "expected-pixels.txt";

// Joined into one line, like the helpers of `Game`.
constexpr std::string_view Prelude = R"(
    openWindow(128, 128) new(5891, 0, "document") new(5897, 0, "textures")
    do
        local pending, selection, captured
        local expectations = io.open("expected-pixels.txt", "w")
        function drawPendingFrame()
            if not pending then return end
            local draw = pending
            pending = nil
            state(4616, selection) draw() selection = state(4617)
        end
        addeventcb("drawPendingFrame", "render", 0)
        function frame(draw)
            pending, selection = draw, state(4617)
            repeat tick() until not pending
            state(4616, selection)
        end
        function capture(name, draw)
            push() new(4689, "#", 128, 128) local screen = state(4617) pop()
            frame(draw)
            push() state(4616, screen) expect(new(4690, name .. ".png"), true) pop()
            captured = name
        end
        function expectPixel(x, y, colour, tolerance)
            local line = debug.getinfo(2, "l").currentline
            expectations:write(("%d %d %d %d %d %s\n"):format(line, x, y, colour, tolerance or 2, captured))
            expectations:flush()
        end
    end
    function texture(name, width, colours, alpha)
        local file = io.open(name, "wb")
        file:write(string.char(0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, width, 0, #colours / width, 0))
        file:write(alpha and string.char(32, 40) or string.char(24, 32))
        for _, c in ipairs(colours) do
            file:write(string.char(c % 256, math.floor(c / 256) % 256, math.floor(c / 65536)))
            file:write(alpha and string.char(alpha) or "")
        end
        file:close()
        return load(263, name)
    end
    function material(edit)
        local id = new(261, "material")
        lock(261) if edit then edit() end unlock()
        return id
    end
    function flatCamera()
        new(260, "flat") set(260, 0, 128, 128, 1, 10)
        lock(0x100104) identity() rotate(0, math.pi / 2, 1, 0, 0) translate(true, -64, 64, 0) unlock()
    end
    function acrossReset(check) check("") setwindow(0, 0, 160, 120) setwindow(0, 0, 128, 128) check(" after reset") end
    function moveTo(kind, x, y, z) lock(kind) translate(true, x, y, z) unlock() end
    function lookFrom(x, y, z) lock(0x100104) identity() translate(true, x, y, z) lookat(0, 0, 0, 0, 1, 0) unlock() end
)";

// Copies the pictures out only if the environment variable names a folder. Captures of the same
// name from different tests replace each other there.
void keepCaptures(const std::string& folder) {
    const char* destination = std::getenv("VEK_KEEP_CAPTURES");
    if (!destination) return;
    std::filesystem::create_directories(destination);
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().extension() == ".png")
            std::filesystem::copy(file, destination, std::filesystem::copy_options::overwrite_existing);
}

// A file that cannot be decoded gives an empty picture instead of an error.
gpu::Picture pictureOf(ByteView file) {
    DecodedPicture picture = decodePicture(file);
    return picture ? std::move(*picture) : gpu::Picture{};
}

} // namespace

Capture::Capture(const std::string& path) : picture_(pictureOf(asBytes(contentsOf(path)))) {}

Argb Capture::at(int x, int y) const {
    Argb colour = 0;
    // Pixels take four bytes, so (2, 1) in a picture 128 wide starts at byte 520. Copying three of
    // them leaves the top byte, alpha, at 0. An x beyond the width would land in the next row, so
    // callers check the range first.
    std::memcpy(&colour, &picture_.faces.at(0).at(0).at((y * size().width + x) * sizeof colour), 3);
    return colour;
}

// Matches exactly, without tolerance, and the top byte of the colour must be 0 because at returns
// it so.
int Capture::count(Argb rgb) const {
    int found = 0;
    for (int y = 0; y < size().height; ++y)
        for (int x = 0; x < size().width; ++x) found += at(x, y) == rgb;
    return found;
}

testing::AssertionResult Capture::shows(int x, int y, Argb rgb, int tolerance) const {
    if (x < 0 || y < 0 || x >= size().width || y >= size().height)
        return testing::AssertionFailure() << format("there is no pixel (%d, %d)", x, y);
    // Compares one channel at a time, as int so that the difference can be negative. With a
    // tolerance of 2, 80 against 82 passes and 80 against 83 does not.
    const auto differs = [&](int shift) {
        return std::abs(int(at(x, y) >> shift & 255) - int(rgb >> shift & 255)) > tolerance;
    };
    if (!differs(0) && !differs(8) && !differs(16)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << format("pixel (%d, %d) is %06X, not %06X", x, y, at(x, y), rgb);
}

testing::AssertionResult DrawingGame::draws(std::string_view script, std::string_view errors) {
    std::string prelude(Prelude);
    // On a single line the Prelude does not shift the script's line numbers, which expectPixel
    // records. For the same reason it must not contain a Lua line comment, which would swallow
    // everything up to the script's first line break.
    std::ranges::replace(prelude, '\n', ' ');
    // The line break keeps a comment at the end of the script from hiding exit().
    const Outcome outcome = run(prelude + std::string(script) + "\nexit()");
    // Comes before the checks so that failed runs leave their pictures too.
    keepCaptures(path());
    if (const auto result = outcome.succeededSaying(errors); !result) return result;

    std::string failures, name;
    std::ifstream expectations(path(ExpectationsFile));
    Argb rgb = 0;
    // The name stands last and is read to the end of the line, so it may contain blanks. The loop
    // ends when no further numbers can be read, and failures are collected so that one run reports
    // them all.
    for (int line, x, y, tolerance; std::getline(expectations >> line >> x >> y >> rgb >> tolerance >> std::ws, name);)
        if (const auto result = capture(name).shows(x, y, rgb, tolerance); !result)
            failures += format("\nline %d, \"%s\": %s", line, name.c_str(), result.message());
    return failures.empty() ? testing::AssertionSuccess() : testing::AssertionFailure() << failures;
}

} // namespace vek::test
