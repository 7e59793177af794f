/*
 * Sets up a game folder step by step and runs the runtime in it. The chained setters prepare
 * entries, variables, arguments and the runtime's path; `start` packs the script and the entries
 * into "startup.dat" and leaves the launch to `startAsIs`, which applies the rest. What is set
 * after a start therefore counts only for the next one.
 */
#include "support/game.h"

#include "base/archive_format.h"
#include "platform/files.h"

#include <algorithm>
#include <filesystem>

namespace vek::test {

namespace {

// Joined into one line, so that errors name the test script's own line numbers. No comments, therefore.
constexpr std::string_view Prelude = R"(
    io.stdout:setvbuf("line")
    local function show(value)
        if type(value) ~= "table" then return type(value) == "string" and ("%q"):format(value) or tostring(value) end
        local parts = {}
        for i = 1, table.maxn(value) do parts[i] = show(value[i]) end
        return "{" .. table.concat(parts, ", ") .. "}"
    end
    local function same(a, b, tolerance)
        if a == b then return true end
        if type(a) == "number" and type(b) == "number" then return math.abs(a - b) <= tolerance end
        if type(a) ~= "table" or type(b) ~= "table" or table.maxn(a) ~= table.maxn(b) then return false end
        for i = 1, table.maxn(a) do if not same(a[i], b[i], tolerance) then return false end end
        return true
    end
    local function check(actual, expected, tolerance)
        if same(actual, expected, tolerance) then return end
        io.stderr:write(debug.traceback("expected " .. show(expected) .. ", got " .. show(actual), 3), "\n")
        local process = io.open("/proc/self/stat"):read("*n")
        os.execute(("kill -KILL %d"):format(process))
    end
    function expect(actual, expected) check(actual, expected, 0) end
    function expectNear(actual, expected, tolerance) check(actual, expected, tolerance or 0.001) end
    function declined(result) return type(result) == "string" and result:find("^called from ") ~= nil end
    function openWindow(width, height)
        setfullscreen(false) setresolution(width or 128, height or 128) pospone(false)
    end
)";

} // namespace

std::string builtProgram(std::string_view name) {
    return programDirectory() + "/" + std::string(name);
}

// The bytes are copied, so the view need not outlive the call.
Game& Game::entry(ByteView contents) {
    entries_.emplace_back(contents.begin(), contents.end());
    return *this;
}

// A later value replaces an earlier one, defaults included: `recordSound` turns the "dummy" audio
// driver into "disk" this way.
Game& Game::environment(const std::string& name, const std::string& value) {
    environment_[name] = value;
    return *this;
}

Game& Game::arguments(std::vector<std::string> words) {
    arguments_ = std::move(words);
    return *this;
}

Outcome Game::pack(const std::string& archive, const std::vector<std::string>& files) const {
    std::vector<std::string> command = {builtProgram("vekpack"), archive};
    command.insert(command.end(), files.begin(), files.end());
    return Process(command, {}, path()).finish();
}

// `copy_file` throws when the target exists, so a game can do this once.
Game& Game::installRuntime() {
    runtime_ = path("vek");
    std::filesystem::copy_file(builtProgram("vek"), runtime_);
    return *this;
}

Process& Game::start(std::string_view script) {
    Bytes chunk(Prelude.begin(), Prelude.end());
    std::ranges::replace(chunk, '\n', ' ');
    chunk.insert(chunk.end(), script.begin(), script.end());
    // A copy, so that `entries_` never holds the script and a second start packs the same entries
    // again.
    std::vector<Bytes> entries = entries_;
    entries.insert(entries.begin(), std::move(chunk));
    write("startup.dat", asText(packArchive(entries)));
    return startAsIs();
}

Process& Game::startAsIs() {
    std::vector<std::string> command = arguments_;
    command.insert(command.begin(), runtime_);
    // The new process starts before the assignment destroys, and so ends, an earlier one;
    // references to that one then dangle.
    process_ = std::make_unique<Process>(command, environment_, path());
    return *process_;
}

} // namespace vek::test
