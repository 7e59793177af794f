#include "support/game.h"

namespace vek::test {
namespace {

// The whole game that the README shows runs as it stands, here for a few frames.
TEST(Readme, TheGameRuns) {
    const std::string readme = contentsOf(VEK_TEST_SOURCES "/../README.md");
    const size_t start = readme.find("```lua\n"), end = readme.find("```", start + 7);
    ASSERT_NE(end, std::string::npos);
    const std::string game = readme.substr(start + 7, end - start - 7);
    EXPECT_TRUE(Game()
                    .run(game + R"(
        frames = 0
        function stop() frames = frames + 1 if frames == 5 then exit() end end
        addeventcb("stop", "render", 2))")
                    .succeeded());
}

} // namespace
} // namespace vek::test
