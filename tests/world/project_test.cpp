/*
 * Checks project files, the text lists of items that are packed into one data file and loaded as a
 * group. The first test parses text alone. The others build a Game, give it files to pack or
 * entries in the order in which they are read, and run Lua that loads the project and looks at
 * what exists afterwards. Since a project's items are read one after another, several tests end
 * with a script that shows whether loading stopped or went on at the right entry.
 */
#include "support/game.h"
#include "world/project_file.h"
#include "world/records.h"

#include <gmock/gmock.h>

namespace vek::test {
namespace {

using namespace std::string_literals;

TEST(ProjectFile, ReadsItsSections) {
    // Section names ignore case, leading spaces and unknown lines around them, but a trailing
    // space makes the name unknown. Items lose leading spaces, though not a tab or trailing
    // spaces, and a section that appears twice adds to its list. "End" stops the reading even
    // inside a section, and a last line without a line break is dropped. A known section without a
    // bare brace on the next line makes the whole file invalid.
    const struct {
        const char* text;
        std::optional<std::vector<std::string>> scripts;
    } cases[] = {
        {"note\r\n  scripts\r\n{\r\n\r\n  a b \r\n\tc\r\n}\r\nXML\n{\nd\n}\nScripts\n{\ne\n}\nend",
         {{"a b ", "\tc", "e"}}},
        {"SCRIPTS\n{\na\nEnd\nb\n}\n", {{"a"}}},
        {"SCRIPTS\n{\na\nb", {{"a"}}},
        {"SCRIPTS \n{\na\n}\n", std::vector<std::string>()},
        {"SCRIPTS\n{ \na\n}\n", std::nullopt},
        {"SCRIPTS\na", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<ProjectFile> project = ProjectFile::parse(c.text);
        EXPECT_EQ(project ? std::optional(project->items(ProjectSection::Scripts)) : std::nullopt, c.scripts) << c.text;
    }
    EXPECT_EQ(ProjectFile::fullName("LEVEL1.QZPROJECT"), "LEVEL1.QZPROJECT");
    // A name that is nothing but the extension counts as having none, so it is added again.
    EXPECT_EQ(ProjectFile::fullName(".qzproject"), ".qzproject.qzproject");
}

std::string section(const std::string& name, const std::vector<std::string>& items) {
    std::string lines = name + "\n{\n";
    for (const std::string& item : items) lines += item + "\n";
    return lines + "}\n";
}

class Projects : public testing::Test {
protected:
    Outcome pack(const std::vector<std::string>& files) { return game_.pack("levels.dat", files); }

    const std::string emptyDocument_ = DocumentRecord{}.bytes();
    // The header takes 18 bytes and the single pixel of 32 bits 4 more, 22 in all.
    const std::string onePixel_ = fields(0x20000, 0, 0, short(1), short(1), short(32), 0); // a TGA file
    Game game_;
};

TEST_F(Projects, LoadEverySectionAsThePackerLaidItOut) {
    // The sections stand here in an order that could not be loaded as written: the script and the
    // scene both ask for the mesh "floor", which comes from DATA3D further down. The load has to
    // bring the kinds into a workable order itself. notes.txt is never written, yet packing
    // succeeds, since DATA3D passes over a name with an extension it does not know.
    game_.write("one/level.qzproject",
                section("SCRIPTS", {"start.lua"}) + section("SOUNDS", {"beep.wav"}) +
                    section("SCENES", {"hall.scene", "broken.scene"}) + section("LIGHTSOLVERS", {"sun.qzls"}) +
                    section("PARTICLEEMITTERS", {"chimney"}) + section("PARTICLESYSTEMS", {"smoke"}) +
                    section("MATERIALS", {"red.qzmat"}) +
                    section("DATA3D", {"house.QZ3D", "notes.txt", "bare.qz3D", "wedge.x"}) +
                    section("EFFECTS", {"glow.fx", "GLOW.fx"}) + section("IMAGES", {"icon.png"}) +
                    section("DATA2D", {"Art\\Wall.tga"}) + section("XML", {"data\\scores.xml"}) + "end");
    game_.write("two.qzproject", section("EFFECTS", {"glow.fx"}) + section("MATERIALS", {"never read"}) +
                                     section("SCRIPTS", {"last.lua"}));
    // Names in the project differ from these in case and use backslashes, and still have to be
    // found. A file beside the project wins over one in the working directory, which is why the
    // outer start.lua raises an error; beep.wav exists only in the working directory and is found
    // there second.
    const std::pair<const char*, std::string> files[] = {
        {"one/data/scores.xml", R"(<vekdata><best I="S" V="N">7</best></vekdata>)"},
        {"one/art/wall.tga", onePixel_},
        {"one/icon.png", "no picture, which is no error"},
        {"one/glow.fx", "float strength; technique T { pass P {} }"},
        {"one/house.qz3D", DocumentRecord{.meshes = {squaresRecord("floor")}}.bytes()},
        {"one/house.qz3Dmat", fields(text("qz3dmat"), 0)},
        {"one/bare.qz3D", emptyDocument_},
        {"one/wedge.x", "xof 0303txt 0032\nMesh { 3; 0;0;0;, 0;1;0;, 1;0;0;; 1; 3;0,1,2;; }\n"},
        {"one/red.qzmat", materialRecord({1, 0, 0, 1})},
        {"one/smoke", chunk(text("vekparticlesystem"))},
        {"one/chimney", chunk(text("vekparticleemitter")) + NodeRecord{}.bytes()},
        {"one/sun.qzls", chunk(text("qzls"))},
        {"one/hall.scene", SceneRecord{.nodes = {meshNodeRecord({}, "floor", "red")}}.bytes()},
        {"one/broken.scene", "no scene"},
        {"beep.wav", fields("RIFF"s, 38, "WAVEfmt "s, 16, 0x10001, 8000, 8000, 0x80001, "data"s, 2, short(0))},
        {"one/start.lua", "floorAtStart = state(257, 'floor')"},
        {"start.lua", "error('the file beside the project comes first')"},
        {"last.lua", "last = true"},
    };
    for (const auto& [name, contents] : files) game_.write(name, contents);
    ASSERT_TRUE(pack({"one/level.qzproject", "two.qzproject"}).succeeded());

    // The project lists 17 items, and the shares reported run from 0 / 17 to 15 / 17, so progress
    // is never called with 1. The scene that cannot be read does not fail the load: it exists
    // afterwards but holds no nodes. The number 3 given to load marks what the project made, so
    // that free with 3 removes it all, and nothing of those kinds is left.
    EXPECT_TRUE(game_
                    .run(R"(
        openWindow() stream("levels.dat") new(5891, 0, "loading screen") new(5897, 0, "loading screen")
        local steps = {}
        function progress(share) steps[#steps + 1] = share * 17 state(0, "loading screen") end
        expect(load("level", 3, "progress"), true)
        expectNear(steps, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        expect({scores.best, floorAtStart, get(136273, "glow.fx", "strength") ~= false}, {7, state(257, "floor"), true})
        for kind, name in pairs{[263] = "Art\\Wall.tga", [257] = "wedge.x", [261] = "red.qzmat", [258] = "sun.qzls",
                                [5888] = "smoke"} do
            expect({name, state(kind, name) ~= false}, {name, true})
        end
        expect({state(262, "broken.scene") ~= false, forevery(257)}, {true, false})
        expect({state(262, "hall.scene") ~= false, forevery(257)}, {true, true})
        expect({forevery(5891, nil, 3), forevery(5897, nil, 3), forevery(7682, nil, 3)}, {true, true, true})

        expect({load("two"), last, forevery(262)}, {true, true, false})
        state(0, "level.qzproject") expect(forevery(262), true)
        free(5634, 3)
        expect({forevery(5891, nil, 3), forevery(5897, nil, 3), forevery(7682)}, {false, false, false})
        exit()
    )")
                    .succeeded());
}

TEST_F(Projects, LoadAndFreeAGroupAgainAndAgainWithoutGrowing) {
    // The picture of 1024 * 1024 * 4 bytes makes up nearly all of the group's size.
    game_.write("group.qzproject", section("SOUNDS", {"beep.wav"}) + section("SCENES", {"hall.scene"}) +
                                       section("PARTICLEEMITTERS", {"chimney"}) +
                                       section("PARTICLESYSTEMS", {"smoke"}) + section("MATERIALS", {"red.qzmat"}) +
                                       section("DATA3D", {"house.qz3D"}) + section("DATA2D", {"big.tga"}));
    const std::pair<const char*, std::string> files[] = {
        {"big.tga", fields(0x20000, 0, 0, short(1024), short(1024), short(32)) + std::string(1024 * 1024 * 4, '\x7F')},
        {"house.qz3D", DocumentRecord{.meshes = {squaresRecord("floor", 500)}}.bytes()},
        {"red.qzmat", materialRecord({1, 0, 0, 1})},
        {"smoke", chunk(text("vekparticlesystem"))},
        {"chimney", chunk(text("vekparticleemitter")) + NodeRecord{}.bytes()},
        {"hall.scene", SceneRecord{.nodes = {meshNodeRecord({}, "floor", "red.qzmat")}}.bytes()},
        {"beep.wav", fields("RIFF"s, 38, "WAVEfmt "s, 16, 0x10001, 8000, 8000, 0x80001, "data"s, 2, short(0))},
    };
    for (const auto& [name, contents] : files) game_.write(name, contents);
    ASSERT_TRUE(pack({"group.qzproject"}).succeeded());

    // A group holds more than four megabytes, so that a lost part of it would add hundreds over the rounds, far above
    // what the allocators of the process and of the driver let the figure wander.
    // Large blocks are mapped and returned on their own, and the address checker keeps none back, so that nothing
    // else makes the figure grow.
    game_.environment("MALLOC_MMAP_THRESHOLD_", "131072").environment("ASAN_OPTIONS", "quarantine_size_mb=0");
    // The figure is noted after round 20, when caches have filled, and compared after round 100.
    // One picture lost per round would add about 335 million bytes in these 80 rounds, against a
    // limit of 64 million; a loss below 800,000 bytes a round stays under it. Setting the
    // threshold also keeps glibc from raising it by itself once a large block is freed. The count
    // of pages is read from /proc and taken as 4096 bytes each, so the test depends on Linux with
    // pages of that size.
    EXPECT_TRUE(game_
                    .run(R"(
        openWindow()
        local function resident()
            local file = io.open("/proc/self/statm") local _, pages = file:read("*n", "*n") file:close()
            return pages * 4096
        end
        local settled
        for round = 1, 100 do
            stream("levels.dat") expect(load("group", 3), true)
            expect({forevery(5891, nil, 3), state(262, "hall.scene") ~= false, forevery(257)}, {true, true, true})
            tick()
            free(5634, 3)
            if round == 20 then settled = resident() end
        end
        expect({forevery(5891, nil, 3), forevery(5897, nil, 3), forevery(7682, nil, 3)}, {false, false, false})
        local grown = resident() - settled
        expect({grown < 64e6, grown}, {true, grown})
        exit()
    )")
                    .succeeded());
}

TEST_F(Projects, StopAtAnItemThatFails) {
    const char* const cases[][3] = {
        {"DATA2D", "a.png", "creation of texture a.png failed"},
        {"DATA3D", "a.qz3d", "error while loading qz3D: a.qz3d"},
        {"DATA3D", "a.x", "error while loading X: a.x"},
        {"MATERIALS", "a", "error while loading material: a"},
        {"PARTICLESYSTEMS", "a", "error while loading particle system: a"},
        {"PARTICLEEMITTERS", "a", "error while loading particle emitter: a"},
        {"LIGHTSOLVERS", "a", "could not load light-solver: a - creating empty light-solver"},
        {"SCRIPTS", "a", "Unable to run a"},
    };
    for (const auto& [name, item, message] : cases) {
        Game game;
        // After the project come just two entries, the item's and the script's, as "skipped" has
        // no extension that DATA3D loads and so takes none.
        game.entry(section(name, {item}) + section("DATA3D", {"skipped"}) + section("SCRIPTS", {"next"}));
        const Outcome outcome = game.entry("rubbish").entry("print('went on')").run("print(select('#', load('p')))");
        EXPECT_TRUE(outcome.failedWith(message));
        // A load that stops returns no value at all, so select counts 0. Had it gone on to the
        // script, "went on" would stand in the output too.
        EXPECT_EQ(outcome.out, "0\n");
    }
}

TEST_F(Projects, SayBesideARefusedTextureWhy) {
    // The GIF text needs the s suffix, since without it the string would end at the first zero
    // byte. Twenty bytes of the TGA file hold the header and only half of the pixel. The whole
    // file is fine, but the script never opens a window.
    const std::pair<std::string, const char*> cases[] = {
        {"GIF89a\x01\0\x01\0\0\0\0;"s, "a.png: not a format that Vek reads: GIF"},
        {onePixel_.substr(0, 20), "a.png: damaged"},
        {onePixel_, "a.png: loaded before the window was made"},
    };
    for (const auto& [entry, reason] : cases) {
        Game game;
        game.entry(section("DATA2D", {"a.png"})).entry(entry);
        const Outcome outcome = game.run("load('p')");
        EXPECT_TRUE(outcome.failedWith("creation of texture a.png failed\n"));
        EXPECT_TRUE(outcome.failedWith(reason));
    }
}

TEST_F(Projects, SurviveAProgressFunctionThatFreesThem) {
    // Entries are read strictly in order. The malformed project takes only its own entry, and the
    // document takes two, itself and the empty one after it; then come the two materials.
    game_.entry("DATA2D\nno brace\n").entry(section("DATA3D", {"a.qz3d"}) + section("MATERIALS", {"a", "b"}));
    game_.entry(emptyDocument_).entry("").entry(materialRecord({})).entry(materialRecord({})).entry("after = true");
    // progress frees group 0, the very group being loaded, between the items. The load must not
    // hold on to anything freed, and running "next" proves that it consumed exactly its own
    // entries.
    EXPECT_TRUE(game_
                    .run(R"(
        function progress() free(5634, 0) end
        expect({load("malformed"), forevery(5891), load("p", 0, "progress")}, {false, false, true})
        run("next") expect(after, true)
    )")
                    .succeeded());
}

TEST_F(Projects, AreNotPackedWithAFileMissingOrABadSection) {
    game_.write("levels.dat", "old");
    game_.write("missing.qzproject", section("SOUNDS", {"gone.wav"}));
    game_.write("bad.qzproject", "SOUNDS\nbeep.wav\n");
    EXPECT_TRUE(pack({"missing.qzproject"}).failedWith("gone.wav"));
    EXPECT_TRUE(pack({"bad.qzproject"}).failedWith("bad.qzproject"));
    // The old data file survives both failures, so packing may not touch its target before every
    // input has been read.
    EXPECT_EQ(contentsOf(game_.path("levels.dat")), "old");
}

TEST_F(Projects, SingleFilesLoadByKind) {
    game_.write("art/wall.tga", onePixel_);
    game_.write("glow.fx", "technique T { pass P {} }");
    game_.entry(DocumentRecord{.meshes = {squaresRecord("floor")}}.bytes()).entry("");
    // A texture that fails to load returns 0 and leaves the earlier one current, which is why the
    // last two values are wall again. The effect loads a second time after its file is deleted,
    // under a name in other case, so it must come from what was kept of the first load.
    EXPECT_TRUE(game_
                    .run(R"(
        openWindow() new(5891, 0) new(5897, 0)
        local wall = load(263, "Art\\wall.tga")
        expect({wall > 0, load(263, "missing.tga"), get(5635, 263), state(263, "missing.tga")}, {true, 0, wall, wall})
        expect({load(136273, "glow.fx"), os.remove("glow.fx"), load(136273, "GLOW.fx")}, {true, true, true})
        expect({load(136273, "missing.fx"), load(1532485, "missing.png")}, {false, false})
        expect({load(262, "house.qz3D"), state(257, "floor") ~= false}, {true, true})
        exit()
    )")
                    .succeeded());
}

} // namespace
} // namespace vek::test
