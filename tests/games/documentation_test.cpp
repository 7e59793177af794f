#include "support/drawing_game.h"
#include "support/media_files.h"
#include "world/records.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace vek::test {
namespace {

const std::string Root = VEK_TEST_SOURCES "/..";

/// A fenced block of Lua, XML, a project or an effect in a page: the README, or a page of `docs/reference` or
/// `docs/formats`.
struct Block {
    std::string page, language, text;
    std::string opening() const { return text.substr(0, text.find('\n')); }
};

std::vector<Block> blocksOf(const std::string& page) {
    const std::string text = contentsOf(Root + "/" + page);
    std::vector<Block> blocks;
    size_t fence = 0;
    while ((fence = text.find("\n```", fence)) != text.npos) {
        const size_t start = text.find('\n', fence + 1) + 1, end = text.find("\n```", start - 1);
        if (start == 0 || end == text.npos) break;
        const std::string language = text.substr(fence + 4, start - fence - 5);
        if (language == "lua" || language == "xml" || language == "qzproject" || language == "fx")
            blocks.push_back({page, language, text.substr(start, end + 1 - start)});
        fence = end + 4;
    }
    return blocks;
}

std::vector<Block> documentedBlocks() {
    std::vector<Block> blocks = blocksOf("README.md");
    for (const char* folder : {"docs/reference", "docs/formats"})
        for (const auto& file : std::filesystem::directory_iterator(Root + "/" + folder))
            std::ranges::move(blocksOf(std::filesystem::relative(file.path(), Root).string()),
                              std::back_inserter(blocks));
    return blocks;
}

/// How each example is run. A Lua example runs as the game's first entry; any other lies beside it as `file`, and a
/// project is packed into "level.dat". `before` gives a fragment the objects that its page says are current, and the
/// fragment also runs alone. Then the game checks whether the example left a window open, and what `check` expects,
/// in the same chunk, so that it sees the example's locals. A check that saves the picture `picture` has its pixels
/// compared with `pixels` once the game has ended.
struct Pixel {
    int x, y;
    Argb rgb;
};

struct Example {
    const char *page, *opening;
    bool window;
    const char *before, *check, *file = "", *picture = "";
    std::vector<Pixel> pixels = {};
};

constexpr std::string_view LitBall = R"(
    openWindow()
    new(5891, 1) new(262, "stage") new(257, "ball", 2049, 24, 24) new(261, "grey")
    new(0x100101) new(0x100102) lock(0x100102) translate(true, 0, 5, -5) unlock()
    new(260, "eye") lock(0x100104) translate(true, 0, 0, -5) lookat(0, 0, 0, 0, 1, 0) unlock()
    new(261, "shade") set(261, 276, 0, 0, 0) set(261, 1572, 0.5)
)";

const Example Examples[] = {
    {"README.md", R"(setfullscreen(false) setresolution(640, 480) setcaption("Hello"))", true, "", R"(
        function ended() expect(shown > 0, true) end
        addeventcb("ended", "onexit", 1))"},
    {"docs/reference/core.md", R"(door = GAMEOBJECT("door")          -- the name is that of the global that holds it)",
     false, "", R"(
        openWindow()
        waiting = true
        function door:swing() waiting = false end)"},
    {"docs/reference/drawing.md", R"(new(5891, 1)                            -- a document, which keeps the camera)",
     false, "", R"(
        openWindow(1024, 768)
        expectNear({get(260, 279, 0, 5, 0)}, {0, 0, true}, 0.01)
        expectNear({get(260, 279, 1024, 5, 768)}, {1024, 768, true}, 0.01))"},
    {"docs/reference/gui.md", "local WINDOW, BUTTON, SHOW, HIDE, QUEUE, IMAGE = 4609, 1034, 1026, 1029, 5632, 1532485",
     false, "", R"(expect(gui(5200), "ok"))"},
    {"docs/reference/matrices.md", "lock(0x100101)              -- the current mesh node", false, R"(
        new(5891, 1) new(262, "stage") new(257, "ball", 2049, 8, 8) new(261, "grey") new(0x100101)
        angle = math.pi / 2
    )",
     R"(
        lock(0x100101)
        expectNear({get3(279)}, {0, 2, 10})
        expectNear({get3(1025)}, {0, 0, -1})
        unlock())"},
    {"docs/reference/objects.md", "setfullscreen(false) setresolution(640, 480) pospone(false)", true, "", R"(
        function picked() expect(get(260, 0x100101, 320, 240), true) end
        addeventcb("picked", "onpost", 2))"},
    {"docs/reference/scenes.md",
     R"(function shadows() -- made while the camera, the scene, the light and a dark, blended material were current)",
     true, LitBall.data(), R"(expect(get(311), true))"},
    {"docs/reference/scenes.md",
     "-- crate.x has two materials, so two subsets; its project lists wood.qzmat and then metal.qzmat under MATERIALS",
     false,
     "",
     R"(
        openWindow()
        lock(0x100101) translate(true, 0, -3, 0) unlock() -- the paint node, below the other
        set(261, 275, 1, 0, 0)                          -- ambient, blue first
        set(262, 275, 1, 1, 1)
        new(260, "eye") set(260, 262, math.pi / 2, 1, 1, 100)
        lock(0x100104) translate(true, 0, 0, -5) lookat(0, 0, 0, 0, 1, 0) unlock()
        new(5897, 0) new(5639, "target", 64, 64)
        function photograph() render() end
        rendert("photograph")
        expect(new(4690, "crate.png"), true))",
     "",
     "crate.png",
     {{25, 32, 0xFF0000}, {38, 32, 0x00FF00}, {25, 51, 0x0000FF}, {38, 51, 0}}},
    {"docs/reference/effects.md",
     "float4x4 WorldViewProjection : WORLDVIEWPROJECTION; // for draw(261), that of its own view and projection",
     false,
     "",
     R"(
        openWindow()
        new(5897, 0) load(263, "ok.png") new(5891, 0)
        expect(load(136273, "grey.fx"), true)
        new(261, "grey") lock(261) set(261, 263, "ok.png") set(261, 136273, "grey.fx") unlock()
        new(5639, "target", 32, 32)
        function greyed() draw(261) end
        rendert("greyed")
        expect(new(4690, "grey.png"), true))", // ok.png's 0x3060C0 in grey is 0x5D5D5D
     "grey.fx",
     "grey.png",
     {{0, 0, 0x5D5D5D}, {31, 0, 0x5D5D5D}, {16, 16, 0x5D5D5D}, {0, 31, 0x5D5D5D}, {31, 31, 0x5D5D5D}}},
    {"docs/reference/text.md", "setfullscreen(false) pospone(false)    -- text needs the window", true, "",
     R"(expect(width > 0, true))"},
    {"docs/reference/window.md", R"(setcaption("My game"))", true, "", R"(expect({get(1280)}, {1280, 720}))"},
    {"docs/reference/window.md",
     R"(local path = msg("", 4609, "Open a level", "Levels|*.lvl;*.bak|All files|*.*|", false))", false, "",
     R"(expect(path, nil))"},
    {"docs/formats/host-query.md", R"(local guid = "{DEADBEAF-6A52-4254-827E-C6C3807B5EC3}")", false, "", R"lua(
        openWindow()
        function provider() end
        function message() end
        function found(host) foundHost = host end
        function search() net(4617, "found", "127.0.0.1", 41731) waiting = false end
        function answered() expect(foundHost, "Ada's game ( 127.0.0.1:41731 )") end
        expect(net(4609, "provider", "message"), true)
        waiting = true
        new(5632, "search")
        addeventcb("answered", "onexit", 1))lua"},
    {"docs/formats/project.md", "DATA2D", false, "", R"(
        openWindow()
        stream("level.dat")
        expect(load("level1", 3), true)
        expect({state(263, "wall.png") ~= false, levelRan}, {true, true}))",
     "level1.qzproject"},
    {"docs/formats/xml-table.md", "<!-- Vek XML database -->", false, "", R"(
        local saved = {}
        expect(data("example.xml", saved), true)
        expect({saved.name, saved.scores[1], saved.music}, {"Ada", 250, true}))",
     "example.xml"},
};

const Example* exampleOf(const Block& block) {
    for (const Example& example : Examples)
        if (block.page == example.page && block.opening() == example.opening) return &example;
    return nullptr;
}

/// Ends the game after five frames, or, while a check sets `waiting`, once that is clear; after ten seconds at most.
constexpr std::string_view Ending = R"(
    local frames = 0
    function documentationStop()
        frames = frames + 1
        if frames >= 5 and not waiting then exit() elseif get(281) > 10 then expect(waiting, false) end
    end
    addeventcb("documentationStop", "render", 9999))";

std::string checkedGame(const Example& example, const Block& block) {
    return std::string(example.before) + "\n" + (block.language == "lua" ? block.text : "") + R"(
        function documentationIdle() end
        expect(not declined(addeventcb("documentationIdle", "onfocus", 9999)), )" +
           (example.window ? "true" : "false") + ")\n" + example.check + std::string(Ending);
}

/// What the examples open: a button's image, the files of a level, and a mesh of two materials with its project.
void writeFiles(const Game& game) {
    game.write("ok.png", solidPng({16, 16}, 0x3060C0));
    game.write("textures/wall.png", solidPng({4, 4}, 0x808080));
    // The magic's end, the flags and seven empty lists.
    game.write("level1.qz3D", "vekqz3d" + std::string(1 + 4 + 7 * 4, '\0'));
    game.write("level1.lua", "levelRan = true");
    // Two squares side by side, facing -z, of the materials 0 and 1.
    game.write("crate.x", R"(xof 0303txt 0032
        Mesh { 8; -2;-1;0;, 0;-1;0;, 0;1;0;, -2;1;0;, 0;-1;0;, 2;-1;0;, 2;1;0;, 0;1;0;;
               4; 3;0,3,2;, 3;0,2,1;, 3;4,7,6;, 3;4,6,5;;
               MeshMaterialList { 2; 4; 0,0,1,1;; Material { 1;0;0;1;; 0; 0;0;0;; 0;0;0;; }
                                               Material { 0;1;0;1;; 0; 0;0;0;; 0;0;0;; } } })");
    game.write("wood.qzmat", materialRecord({1, 0, 0, 1}));
    game.write("metal.qzmat", materialRecord({0, 1, 0, 1}));
    game.write("crate.qzproject", "DATA3D\n{\ncrate.x\n}\nMATERIALS\n{\nwood.qzmat\nmetal.qzmat\n}\nend\n");
    EXPECT_TRUE(game.pack("crate.dat", {"crate.qzproject"}).succeeded());
}

testing::AssertionResult showsPixels(const Game& game, const Example& example) {
    const Capture picture(game.path(example.picture));
    for (const auto& [x, y, rgb] : example.pixels)
        if (auto result = picture.shows(x, y, rgb); !result) return result << " in " << example.picture;
    return testing::AssertionSuccess();
}

// Every example of the documentation runs as it is written, packed alone, and does what its page says.
TEST(Documentation, EveryExampleRunsAsWritten) {
    for (const Block& block : documentedBlocks()) {
        const Example* example = exampleOf(block);
        if (!example) {
            ADD_FAILURE() << block.page << " has an example that is not run here: " << block.opening();
            continue;
        }
        Game game;
        writeFiles(game);
        if (block.language != "lua") game.write(example->file, block.text);
        if (block.language == "qzproject") {
            EXPECT_TRUE(game.pack("level.dat", {example->file}).succeeded());
        }
        EXPECT_TRUE(game.run(checkedGame(*example, block)).succeeded()) << block.page << ": " << block.opening();
        if (*example->picture) {
            EXPECT_TRUE(showsPixels(game, *example)) << block.page << ": " << block.opening();
        }
        if (*example->before) {
            EXPECT_TRUE(game.run(block.text + std::string(Ending)).succeeded()) << "alone: " << block.opening();
        }
    }
}

// Each row still finds its example, so that an example that changes is not left unchecked.
TEST(Documentation, EveryRowHasItsExample) {
    const std::vector<Block> blocks = documentedBlocks();
    for (const Example& example : Examples)
        EXPECT_TRUE(std::ranges::any_of(blocks, [&](const Block& block) { return exampleOf(block) == &example; }))
            << example.page << ": " << example.opening;
}

} // namespace
} // namespace vek::test
