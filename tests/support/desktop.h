#pragma once

#include "base/colour.h"
#include "base/vector.h"
#include "support/game.h"
#include "support/x_server.h"

namespace vek::test {

/// A game on an X server of its own, watched and driven from outside as its player would.
class Desktop : public testing::Test {
protected:
    Desktop() { game.environment("DISPLAY", server.display()); }

    /// Minimising and frames need one.
    void startWindowManager();
    /// Starts the script, which opens the window, and waits for the first frame. Afterwards `ask` works.
    void start(std::string_view script);

    /// Runs a tool, its words separated by blanks, and gives its output.
    std::string tool(const std::string& command) const;
    void xdotool(const std::string& command) const { tool("xdotool " + command); }
    /// Runs Lua text in the game, in "onpost" of a later frame, and gives what it returns, separated by blanks.
    std::string ask(const std::string& chunk);
    /// Waits until an expression has that value.
    testing::AssertionResult becomes(const std::string& expression, const std::string& value);

    /// The id of the game's window, in decimal.
    std::string window() const;
    /// As in "320x200+10+20".
    std::string geometry(const std::string& window) const;
    /// A pixel of the screen, without alpha.
    Argb pixel(Point position) const;

    XServer server;
    std::optional<Process> windowManager;
    Game game;
    Process* process = nullptr;

private:
    int questions_ = 0;
};

} // namespace vek::test
