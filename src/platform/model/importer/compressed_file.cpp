/*
 * Recognises compressed ".x" files and inflates them through zlib. `blocksOf` first walks the
 * headers of all blocks, so that a broken chain or too large a total is refused before any output
 * is made. Then the blocks are inflated in order into one buffer, where the output of each is the
 * history of the next. The blocks are views into the caller's file, and `inflateCompressedX`
 * expects one that `isCompressedX` has accepted.
 */
#include "platform/model/importer/compressed_file.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>
#include <zlib.h>

namespace vek {

namespace {

constexpr size_t HeaderSize = 16, KindAt = 8, KindSize = 4, BlocksAt = HeaderSize + 4;
constexpr size_t BlockHeaderSize = 6, MarkSize = 2, LargestBlock = 32'768;

struct Block {
    ByteView deflated;
    size_t inflatedSize;
};

std::string_view kindOf(ByteView file) {
    return asText(file).substr(KindAt, KindSize);
}

size_t readUint16(ByteView bytes) {
    // The low byte comes first: 0x34, 0x12 is 0x1234.
    return bytes[0] | bytes[1] << 8;
}

/// Nothing when a block lies beyond the file or does not say what a block says.
std::optional<Block> blockAt(ByteView rest) {
    if (rest.size() < BlockHeaderSize) return std::nullopt;
    const size_t inflatedSize = readUint16(rest), length = readUint16(rest.subspan(2));
    // `length` counts from byte 4, where the letters begin. A length of 102 means 100 deflated
    // bytes in a block of 106, so `rest` must have 106 or more.
    const bool sound = inflatedSize > 0 && inflatedSize <= LargestBlock && length >= MarkSize &&
                       length <= rest.size() - 4 && asText(rest.subspan(4, MarkSize)) == "CK";
    if (!sound) return std::nullopt;
    return Block{rest.subspan(BlockHeaderSize, length - MarkSize), inflatedSize};
}

std::optional<std::vector<Block>> blocksOf(ByteView file, size_t most) {
    std::vector<Block> blocks;
    size_t total = 0;
    // A file that ends before its first block gives an empty list, not a failure; stray bytes
    // after the last block do fail.
    for (ByteView rest = file.subspan(std::min(file.size(), BlocksAt)); !rest.empty();) {
        const std::optional<Block> block = blockAt(rest);
        if (!block || (total += block->inflatedSize) > most) return std::nullopt;
        blocks.push_back(*block);
        rest = rest.subspan(BlockHeaderSize + block->deflated.size());
    }
    return blocks;
}

/// Raw deflated data whose history is what it follows.
class Inflater {
public:
    // Negative window bits tell zlib to expect raw data, without its own header and checksum.
    Inflater() { inflateInit2(&stream_, -MAX_WBITS); }
    Inflater(const Inflater&) = delete;
    ~Inflater() { inflateEnd(&stream_); }

    /// Whether the block ends exactly where its header says; `history` is the block before it, or empty.
    bool inflate(const Block& block, ByteView history, uint8_t* out) {
        // The reset forgets the earlier output as well, so the history has to be handed over again
        // for each block.
        inflateReset(&stream_);
        if (!history.empty()) inflateSetDictionary(&stream_, history.data(), uInt(history.size()));
        stream_.next_in = const_cast<uint8_t*>(block.deflated.data());
        stream_.avail_in = uInt(block.deflated.size());
        stream_.next_out = out;
        stream_.avail_out = uInt(block.inflatedSize);
        // The end of the stream rules out a block that inflates to more than its header says, and
        // the full buffer one that gives less.
        return ::inflate(&stream_, Z_FINISH) == Z_STREAM_END && stream_.avail_out == 0;
    }

private:
    z_stream stream_{};
};

/// A text file's header is a line of its own.
Bytes uncompressedHeader(ByteView file) {
    const bool isText = kindOf(file) == "tzip";
    Bytes header(file.begin(), file.begin() + HeaderSize);
    std::memcpy(header.data() + KindAt, isText ? "txt " : "bin ", KindSize);
    if (isText) header.push_back('\n');
    return header;
}

} // namespace

bool isCompressedX(ByteView file) {
    // The size comes first, because `kindOf` throws when the file is shorter than `KindAt`.
    return file.size() >= HeaderSize && (kindOf(file) == "tzip" || kindOf(file) == "bzip");
}

std::optional<Bytes> inflateCompressedX(ByteView file, size_t most) {
    const std::optional<std::vector<Block>> blocks = blocksOf(file, most);
    if (!blocks) return std::nullopt;
    Bytes inflated = uncompressedHeader(file);
    inflated.reserve(std::accumulate(blocks->begin(), blocks->end(), inflated.size(),
                                     [](size_t sum, const Block& block) { return sum + block.inflatedSize; }));
    Inflater inflater;
    // It starts at the end of the header, so the first block has an empty history. After a text
    // header of 17 bytes and a block of 32,768, the second block begins at 32,785 and its history
    // at 17.
    size_t previous = inflated.size(); // where the block before begins
    for (const Block& block : *blocks) {
        const size_t at = inflated.size();
        inflated.resize(at + block.inflatedSize);
        // Taken after the resize, which could otherwise leave the view pointing at memory that has
        // moved.
        const ByteView history = ByteView(inflated).subspan(previous, at - previous);
        if (!inflater.inflate(block, history, inflated.data() + at)) return std::nullopt;
        previous = at;
    }
    return inflated;
}

} // namespace vek
