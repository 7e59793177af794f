#include "physics/yard.h"
#include "support/game.h"

namespace vek::test {
namespace {

/// A script of random calls, after the generator that it draws from.
std::string randomCalls(const std::string& name) {
    return contentsOf(VEK_TEST_SOURCES "/games/seeded.lua") + contentsOf(VEK_TEST_SOURCES "/games/" + name);
}

// Thousands of calls with hostile arguments end in order: fatal errors are allowed, a signal or a hang is not.
TEST(EveryCall, NoArgumentsCrashOrHang) {
    const std::string script = randomCalls("every_call.lua");
    for (const char* seed : {"1", "2", "3"}) {
        Game game;
        game.environment("VEK_SEED", seed).environment("VEK_CALLS", "20000");
        const Outcome outcome = game.run(script);
        EXPECT_TRUE(outcome.status == 0 || outcome.status == 1) << "seed " << seed << ": status " << outcome.status;
        EXPECT_FALSE(outcome.sanitizerSpoke()) << "seed " << seed << "\n" << outcome.err;
        EXPECT_NE(outcome.out.find("calls made: 20000"), std::string::npos) << "seed " << seed << "\n" << outcome.err;
    }
}

// Physics scenes over a level's floor, built and wrecked at random, step on to the end.
TEST(EveryCall, PhysicsScenesStepOn) {
    const std::string script = randomCalls("every_physics_call.lua");
    for (const char* seed : {"1", "2", "3", "4", "5", "6"}) {
        Game game;
        packYard(game);
        game.environment("VEK_SEED", seed).environment("VEK_CALLS", "5000");
        const Outcome outcome = game.run(script);
        EXPECT_EQ(outcome.status, 0) << "seed " << seed << "\n" << outcome.err;
        EXPECT_NE(outcome.out.find("calls made: "), std::string::npos) << "seed " << seed;
    }
}

} // namespace
} // namespace vek::test
