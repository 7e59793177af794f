/*
 * Builds archives by hand and runs games on them, so that the reader is tested apart from the
 * packer. Entries are scripts with a size in front, joined into one stream; the stream is cut into
 * pieces of ArchiveBlockSize, and each piece is compressed, masked and given a size of its own. In
 * the game, successive run() calls take the entries in order, and their argument serves as the
 * chunk's name in error messages. The packer tests go the other way and judge an archive by what a
 * game prints from it.
 */
#include "base/archive_format.h"
#include "support/game.h"

#include <filesystem>
#include <zlib.h>

namespace vek::test {
namespace {

// Puts the size in front as four raw bytes in the machine's own order. `size` need not match the
// data, which lets the damage cases claim more than they hold.
std::string sized(const std::string& data, uint32_t size) {
    return std::string(reinterpret_cast<const char*>(&size), sizeof size) + data;
}

std::string sized(const std::string& data) {
    return sized(data, uint32_t(data.size()));
}

/// A block made without our own packer.
std::string block(const std::string& data) {
    // compressBound gives the worst case, so compress has room enough. `size` carries the capacity
    // in and the real length out, and the resize below cuts off the rest.
    std::string stored(compressBound(data.size()), '\0');
    uLongf size = stored.size();
    compress(reinterpret_cast<Bytef*>(stored.data()), &size, asBytes(data).data(), data.size());
    stored.resize(size);
    // The mask covers the compressed bytes but not the size, which is added afterwards. The usual
    // first byte of zlib data, 0x78, becomes 0xDF.
    for (char& byte : stored) byte ^= char(0xA7);
    return sized(stored);
}

// Trailing spaces mean nothing to Lua, so they set an entry's length freely. A script longer than
// `size` would be cut short.
std::string padded(std::string script, size_t size) {
    script.resize(size, ' ');
    return script;
}

Outcome runArchive(const std::string& archive) {
    Game game;
    game.write("startup.dat", archive);
    return game.startAsIs().finish();
}

TEST(Archive, EntriesCrossBlocksAndMayEndOnOne) {
    // The second size field straddles a boundary, the second entry spans three blocks and ends with the last.
    const std::string stream = sized(padded("run('a') run('past the end') print(x) exit()", ArchiveBlockSize - 6)) +
                               sized(padded("x = 'whole'", 3 * ArchiveBlockSize - 2));
    std::string archive;
    // With B for ArchiveBlockSize, the first entry takes 4 + B - 6 = B - 2 bytes, which leaves two
    // bytes of the next size field in block one and two in block two. The second takes 4 + 3B - 2,
    // so the stream is exactly 4B long and no block is short.
    for (size_t start = 0; start < stream.size(); start += ArchiveBlockSize)
        archive += block(stream.substr(start, ArchiveBlockSize));
    const Outcome outcome = runArchive(archive);
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(outcome.out, "whole\n");
}

// An entry beyond the size that any archive may bring is read from an archive that is large enough to hold it.
TEST(Archive, ALargeEntryComesFromALargeArchive) {
    std::string text(RoomyEntrySize + ArchiveBlockSize, ' ');
    uint32_t noise = 1;
    // The letters must be hard to compress, or the archive would be too small for its entry, like
    // `tooLarge` in the next test. The product wraps at 32 bits, and the sequence is the same on
    // every run: the first letter is 'a' + 1015568748 % 26 = 'm'.
    for (char& letter : text) letter = char('a' + (noise = noise * 1664525 + 1013904223) % 26);
    const std::string stream = sized("x = '" + text + "' print(#x) exit()");
    std::string archive;
    for (size_t start = 0; start < stream.size(); start += ArchiveBlockSize)
        archive += block(stream.substr(start, ArchiveBlockSize));
    const Outcome outcome = runArchive(archive);
    EXPECT_TRUE(outcome.succeeded());
    EXPECT_EQ(outcome.out, std::to_string(text.size()) + "\n");
}

TEST(Archive, DamageIsFatal) {
    // 4 + (B - 6) + 2 fills the block exactly, and "ab" is half of the next size field. The first
    // entry therefore runs, and its run('next') has to read on into the damaged second block.
    const std::string firstBlock = block(sized(padded("run('next')", ArchiveBlockSize - 6)) + "ab");
    // Blocks of spaces make an entry far beyond the archive's own size.
    const std::string tooLarge = sized("run('next')") + sized(std::string(RoomyEntrySize + 1, ' '));
    // In order: bytes that are not zlib data, a block size with nothing behind it, a size field
    // cut off after one byte, an entry that claims more than the archive holds, a short block
    // before the last, damage met in a later block, and an entry too large for its archive. The
    // sixth message differs from the others in its capital E.
    const struct {
        std::string archive, message;
    } cases[] = {
        {sized("garbage"), "decompression error"},
        {sized("", 40'001), "decompression error"},
        {"\1", "decompression error"},
        {block(sized("exit()", 0x7FFFFFFF)), "decompression error"},
        {block(sized("exit()")) + block("a block after a short one"), "decompression error"},
        {firstBlock + sized("garbage"), "decompression Error"},
        {std::string(asText(packBlocks(asBytes(tooLarge)))), "decompression error"},
    };
    for (const auto& c : cases) EXPECT_TRUE(runArchive(c.archive).failedWith(c.message));
}

TEST(Archive, StreamOpensAnotherOnceTheFirstIsLoaded) {
    Game game;
    // The script asks for "levels\two.DAT", so both the letter case and the kind of slash differ
    // from the name on disk.
    game.write("Levels/Two.dat", block(sized("x = 'second'")));
    EXPECT_TRUE(game.entry(padded("x = 'first'", 2 * ArchiveBlockSize))
                    .entry("x = 'rest'")
                    .run(R"(stream("levels\\two.DAT") run("") expect(x, "first")
                            stream("STARTUP.DAT") stream("missing") run("") expect(x, "rest")
                            stream("levels\\two.DAT") run("") expect(x, "second") exit())")
                    .succeeded());
}

TEST(Archive, RunReportsAChunkThatFailsAndThenRunsNoMore) {
    const Outcome broken = Game().entry("x = ").entry("print('no')").run("run('one') run('two')");
    EXPECT_TRUE(broken.failedWith("application parse error (one); please reinstall"));
    // The second run() would print "no", so empty output shows that the failure stopped the script
    // there.
    EXPECT_EQ(broken.out, "");
    const Outcome raised = Game().entry("error('boom')").run("run('one')");
    EXPECT_TRUE(raised.failedWith("application run error (one); please reinstall"));
    EXPECT_TRUE(raised.failedWith(":1: boom"));
}

TEST(Packer, PacksInOrderAndLeavesTheOldArchiveOnAnError) {
    Game game;
    game.write("main.lua", "run('') run('') exit()");
    game.write("empty.lua", "");
    game.write("last.lua", "print('last')");
    const auto pack = [&](const char* last) { return game.pack("startup.dat", {"main.lua", "empty.lua", last}); };
    EXPECT_TRUE(pack("last.lua").succeeded());
    EXPECT_TRUE(pack("missing.lua").failedWith("missing.lua"));
    // "last" proves two things: the failed pack left the earlier archive in place, and the empty
    // file still counts as an entry, since the first run('') takes it and the second reaches
    // last.lua.
    EXPECT_EQ(game.startAsIs().finish().out, "last\n");
}

// The folder packer, run from a copy that finds this build's packer where it looks for it.
TEST(Packer, FolderScriptTakesEveryListedLineAndSaysHowToUseIt) {
    Game game;
    game.write("tools/scripts/pack", contentsOf(VEK_TEST_SOURCES "/../scripts/pack"));
    std::filesystem::create_directories(game.path("tools/build"));
    // The script's copy lies in tools/scripts and the packer in tools/build beside it, the same
    // layout as in the source tree.
    std::filesystem::create_symlink(builtProgram("vekpack"), game.path("tools/build/vekpack"));
    const auto pack = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"bash", game.path("tools/scripts/pack")});
        return Process(arguments, {}, game.path()).finish();
    };
    game.write("main.lua", "run('') run('') stream('more.dat') run('') exit()");
    game.write("first.lua", "print('first')");
    game.write("last.lua", "print('last')");
    game.write("more.lua", "print('more')");
    // The comment and the blank line must not become entries, or the two run('') calls in main.lua
    // would not reach both "first" and "last".
    game.write("entries", "# the level\n\nfirst.lua\nlast.lua"); // no line break at the end
    game.write("more.entries", "more.lua");

    EXPECT_TRUE(pack({game.path()}).succeeded());
    EXPECT_EQ(game.startAsIs().finish().out, "first\nlast\nmore\n");
    // The folder given twice is a valid one, so it is the number of arguments that gets refused.
    for (const auto& arguments : {std::vector<std::string>{}, {game.path(), game.path()}}) {
        const Outcome outcome = pack(arguments);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_EQ(outcome.err, "usage: pack FOLDER\n");
    }
    EXPECT_TRUE(pack({game.path("missing")}).failedWith("is not a folder"));
}

} // namespace
} // namespace vek::test
