#pragma once

#include "support/process.h"

namespace vek::test {

/// An X server for one test, so that its keys, clicks and focus disturb no other.
class XServer {
public:
    XServer();

    /// The value for DISPLAY.
    const std::string& display() const { return display_; }
    /// Runs a tool such as xdotool on this server.
    Outcome run(const std::vector<std::string>& command) const;

private:
    Process server_;
    std::string display_;
};

} // namespace vek::test
