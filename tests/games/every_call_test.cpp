#include "physics/yard.h"
#include "support/game.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

namespace vek::test {
namespace {

/// A script of random calls, after the generator that it draws from.
std::string randomCalls(const std::string& name) {
    return contentsOf(VEK_TEST_SOURCES "/games/seeded.lua") + contentsOf(VEK_TEST_SOURCES "/games/" + name);
}

/// A few seeds, or those from first to last that VEK_SEEDS gives as "first:last".
std::vector<int> seeds(int few) {
    int first = 1, last = few;
    if (const char* range = std::getenv("VEK_SEEDS")) std::sscanf(range, "%d:%d", &first, &last);
    std::vector<int> list;
    for (int seed = first; seed <= last; ++seed) list.push_back(seed);
    return list;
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
    for (const int seed : seeds(6)) {
        Game game;
        packYard(game);
        game.environment("VEK_SEED", std::to_string(seed)).environment("VEK_CALLS", "5000");
        const Outcome outcome = game.run(script);
        EXPECT_EQ(outcome.status, 0) << "seed " << seed << "\n" << outcome.err;
        EXPECT_NE(outcome.out.find("calls made: "), std::string::npos) << "seed " << seed;
    }
}

// The game closes at a random moment with threads and dialog callbacks inside calls whose callbacks sleep, tick,
// hold the loop or close the game. It ends in order, or, beside a dialog callback that runs on, at least after
// "onexit" and with its files complete.
TEST(EveryCall, ClosingAtRandomEndsInOrder) {
    const std::string script = randomCalls("closing.lua");
    for (const int seed : seeds(4)) {
        Game game;
        packYard(game);
        game.environment("VEK_SEED", std::to_string(seed));
        const Outcome outcome = game.run(script);
        EXPECT_EQ(outcome.status, 0) << "seed " << seed << "\n" << outcome.err;
        EXPECT_THAT(outcome.err, testing::AnyOf("", "the game ends while the dialog callback 'forever' still runs\n"))
            << "seed " << seed;
        EXPECT_EQ(outcome.out, "onexit\n") << "seed " << seed;
        EXPECT_EQ(contentsOf(game.path("closed.txt")), "complete") << "seed " << seed;
    }
}

} // namespace
} // namespace vek::test
