#include "support/game.h"

#include <filesystem>

namespace vek::test {
namespace {

// An installed copy works on its own: its packer packs a game, and its runtime finds the companion that reads ".x"
// meshes from its own place, wherever the game lies.
TEST(Install, GivesARuntimeAndAPackerThatWork) {
    const TemporaryFolder prefix, game;
    const std::string build = std::filesystem::path(builtProgram("vek")).parent_path();
    ASSERT_EQ(Process({"cmake", "--install", build, "--prefix", prefix.path()}).finish().status, 0);

    game.write("wedge.x", "xof 0303txt 0032\nMesh { 3; 0;0;0;, 0;1;0;, 1;0;0;; 1; 3;0,1,2;; }\n");
    game.write("level.qzproject", "DATA3D\n{\nwedge.x\n}\nend\n");
    game.write("main.lua", "print(load('level'), state(257, 'wedge.x') ~= false)");
    ASSERT_TRUE(Process({prefix.path("bin/vekpack"), "startup.dat", "main.lua", "level.qzproject"}, {}, game.path())
                    .finish()
                    .succeeded());
    const Outcome outcome = Process({prefix.path("bin/vek")}, {{"VEK_NO_DIALOGS", "1"}}, game.path()).finish();
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(outcome.out, "true\ttrue\n");
}

} // namespace
} // namespace vek::test
