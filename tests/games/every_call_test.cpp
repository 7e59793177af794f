#include "support/game.h"

namespace vek::test {
namespace {

// Thousands of calls with hostile arguments end in order: fatal errors are allowed, a signal or a hang is not.
TEST(EveryCall, NoArgumentsCrashOrHang) {
    const std::string script = contentsOf(VEK_TEST_SOURCES "/games/every_call.lua");
    for (const char* seed : {"1", "2", "3"}) {
        Game game;
        game.environment("VEK_SEED", seed).environment("VEK_CALLS", "20000");
        const Outcome outcome = game.run(script);
        EXPECT_TRUE(outcome.status == 0 || outcome.status == 1) << "seed " << seed << ": status " << outcome.status;
        EXPECT_NE(outcome.out.find("calls made: 20000"), std::string::npos) << "seed " << seed << "\n" << outcome.err;
    }
}

} // namespace
} // namespace vek::test
