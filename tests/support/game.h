#pragma once

#include "base/bytes.h"
#include "support/process.h"

#include <memory>

namespace vek::test {

/// The path of a program of this build, such as "vekpack".
std::string builtProgram(std::string_view name);

/// A game in a folder of its own, run by the real runtime, without dialogs and with a silent audio device.
///
/// Its script may use these helpers. A failed check says what it found and kills the process.
/// - `expect(actual, expected)`; tables are compared as lists, so `expect({get3(279)}, {1, 2, 3})` works.
/// - `expectNear(actual, expected [, tolerance])` for numbers and lists of numbers.
/// - `declined(result)`: whether no overload took the call.
/// - `openWindow([width, height])`: a small window. A script that opens one has to call `exit()`.
class Game : public TemporaryFolder {
public:
    /// Appends an archive entry; the script comes before them all.
    Game& entry(ByteView contents);
    Game& entry(std::string_view contents) { return entry(asBytes(contents)); }
    Game& environment(const std::string& name, const std::string& value);
    Game& arguments(std::vector<std::string> words);
    /// Runs a copy of the runtime that lies in the game's folder, as a screen saver needs.
    Game& installRuntime();

    /// Leaves the game running.
    Process& start(std::string_view script);
    Outcome run(std::string_view script) { return start(script).finish(); }
    /// Runs a script that checks itself, and expects it to succeed.
    void check(std::string_view script) { EXPECT_TRUE(run(script).succeeded()); }
    /// Runs whatever "startup.dat" the folder holds, if any.
    Process& startAsIs();
    /// Packs files of the folder into an archive there, with the real packer.
    Outcome pack(const std::string& archive, const std::vector<std::string>& files) const;

private:
    std::string runtime_ = builtProgram("vek");
    std::vector<Bytes> entries_;
    Environment environment_ = {{"VEK_NO_DIALOGS", "1"}, {"SDL_AUDIODRIVER", "dummy"}};
    std::vector<std::string> arguments_;
    std::unique_ptr<Process> process_;
};

} // namespace vek::test
