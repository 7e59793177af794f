#include "base/archive_format.h"

#include <algorithm>
#include <new>
#include <zlib.h>

namespace vek {

namespace {

constexpr uint8_t ScrambleByte = 0xA7;

Bytes scrambled(Bytes bytes) {
    for (uint8_t& byte : bytes) byte ^= ScrambleByte;
    return bytes;
}

Bytes compressBuffer(ByteView data) {
    Bytes compressed(compressBound(data.size()));
    uLongf size = compressed.size();
    if (compress2(compressed.data(), &size, data.data(), data.size(), Z_BEST_COMPRESSION) != Z_OK)
        throw std::bad_alloc();
    compressed.resize(size);
    return compressed;
}

std::optional<Bytes> uncompressBuffer(ByteView compressed, size_t capacity) {
    Bytes data(capacity);
    uLongf size = data.size();
    if (uncompress(data.data(), &size, compressed.data(), compressed.size()) != Z_OK) return std::nullopt;
    data.resize(size);
    return data;
}

void appendSized(Bytes& out, ByteView data) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(uint8_t(data.size() >> shift));
    out.insert(out.end(), data.begin(), data.end());
}

} // namespace

std::optional<Bytes> unpackBlock(Bytes stored) {
    return uncompressBuffer(scrambled(std::move(stored)), ArchiveBlockSize);
}

Bytes packArchive(const std::vector<Bytes>& entries) {
    Bytes stream;
    for (const Bytes& entry : entries) appendSized(stream, entry);
    return packBlocks(stream);
}

Bytes packBlocks(ByteView stream) {
    Bytes archive;
    for (size_t start = 0; start < stream.size(); start += ArchiveBlockSize) {
        const ByteView block = stream.subspan(start, std::min(ArchiveBlockSize, stream.size() - start));
        appendSized(archive, scrambled(compressBuffer(block)));
    }
    return archive;
}

} // namespace vek
