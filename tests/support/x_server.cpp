/*
 * Starts Xvfb, which picks a free display and prints its number; the finished line is awaited
 * before the number is read.
 */
#include "support/x_server.h"

namespace vek::test {

XServer::XServer()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"}) {
    EXPECT_TRUE(server_.waitForOutput("\n"));
    display_ = ":" + std::to_string(std::atoi(server_.out().c_str()));
}

Outcome XServer::run(const std::vector<std::string>& command) const {
    return Process(command, {{"DISPLAY", display_}}).finish();
}

} // namespace vek::test
