/*
 * Checks against literal bytes how chunks and strings are laid out, and what a read past the end
 * of a chunk or of the data gives.
 */
#include "base/chunk_file.h"

#include <gtest/gtest.h>

namespace vek {
namespace {

TEST(ChunkFile, WritesNestedLengths) {
    ChunkFile file;
    file.beginWriteChunk();
    file.write<int32_t>(7);
    file.writeString("ab");
    file.beginWriteChunk();
    file.write(1.f);
    file.endWriteChunk();
    file.endWriteChunk();
    // The outer length is 4 for the integer, 3 for "ab" and its zero, and 8 for the inner chunk
    // with its own length: 15.
    EXPECT_EQ(file.bytes(), (Bytes{15, 0, 0, 0, 7, 0, 0, 0, 'a', 'b', 0, 4, 0, 0, 0, 0, 0, 0x80, 0x3F}));
}

TEST(ChunkFile, ReadsZerosBeyondAChunkAndStaysAtItsEnd) {
    ChunkFile file(Bytes{4, 0, 0, 0, 5, 0, 0, 0, 'x', 0, 9, 0});
    file.beginChunk();
    EXPECT_EQ(file.read<int32_t>(), 5);
    EXPECT_EQ(file.read<int32_t>(), 0);
    EXPECT_EQ(file.readString(), "");
    file.endChunk();
    EXPECT_EQ(file.readString(), "x");
    EXPECT_EQ(file.read<int32_t>(), 9) << "the data ends inside this value";
    EXPECT_EQ(file.readString(), "");
}

TEST(ChunkFile, AStringCutByItsChunkLosesTheByteBeyondIt) {
    ChunkFile file(Bytes{2, 0, 0, 0, 'a', 'b', 'c', 'd', 0});
    file.beginChunk();
    EXPECT_EQ(file.readString(), "ab");
    file.endChunk();
    // The cut string used up 'c' as if it were its closing zero, so 'd' comes next.
    EXPECT_EQ(file.readString(), "d");
}

TEST(ChunkFile, RefusesCountsThatTheDataCannotHold) {
    ChunkFile file(Bytes{3, 0, 0, 0, 4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(file.readCount(4), 3);
    EXPECT_EQ(file.readCount(4), std::nullopt);
    EXPECT_EQ(file.readCount(0), std::nullopt);
}

} // namespace
} // namespace vek
