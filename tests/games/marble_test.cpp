#include "support/game.h"

#include <filesystem>

namespace vek::test {
namespace {

// The example plays its demo with the arena built anew every fifth of a second: each time, the arena's archive is
// streamed and loaded again and everything in its group freed, while crates fall, sparks fly and sounds play.
TEST(Marble, BuildsItsArenaAgainAndAgain) {
    Game game;
    for (const auto& file : std::filesystem::directory_iterator(VEK_TEST_SOURCES "/../examples/marble"))
        if (file.path().extension() != ".dat") std::filesystem::copy(file.path(), game.path());
    // Counts the arena's loads around the game's own main chunk, which runs as the next entry.
    game.write("counting.lua", R"(
        loads = 0
        local loadAll = load
        function load(name, ...)
            if name == "arena" then loads = loads + 1 end
            return loadAll(name, ...)
        end
        run()
        frames = 0
        function counted()
            frames = frames + 1
            if loads >= 12 then exit() end
            if frames == 3000 then io.stderr:write("only ", loads, " arenas in ", frames, " frames\n") exit() end
        end
        addeventcb("counted", "render", 5)
    )");
    ASSERT_TRUE(game.pack("startup.dat", {"counting.lua", "main.lua", "codes.lua", "marble.qzproject"}).succeeded());
    ASSERT_TRUE(game.pack("arena.dat", {"arena.qzproject"}).succeeded());
    EXPECT_TRUE(game.environment("MARBLE_DEMO_SECONDS", "0.2").startAsIs().finish().succeeded());
}

} // namespace
} // namespace vek::test
