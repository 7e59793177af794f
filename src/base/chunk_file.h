#pragma once

#include "base/bytes.h"

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>

namespace vek {

/// The container of all records: chunks with a length in front, holding raw values and NUL-terminated strings.
///
/// Only the chunk begun last bounds the reads, and only until it is ended; ending a chunk skips nothing. Reads beyond
/// the chunk or the data give zeros, which is how a record from an older writer gets its defaults.
class ChunkFile {
public:
    /// The least that a record takes.
    static constexpr size_t EmptyChunkSize = sizeof(int32_t);
    /// The records that any file may hold, together; a larger file may hold one more for each `BytesPerRecord`, which
    /// is still far less than a record of real use takes.
    static constexpr size_t MaxRecords = 131'072, BytesPerRecord = 64;

    /// For writing.
    ChunkFile() = default;
    /// For reading.
    explicit ChunkFile(Bytes contents)
        : bytes_(std::move(contents)), recordsLeft_(std::max(MaxRecords, bytes_.size() / BytesPerRecord)) {}

    void beginChunk();
    void endChunk() { remaining_ = Unbounded; }
    void readBytes(void* destination, size_t size);
    std::string readString();

    template <class T> T read() {
        static_assert(std::is_trivially_copyable_v<T> && !std::is_same_v<T, bool>);
        T value;
        readBytes(&value, sizeof value);
        return value;
    }
    bool readFlag() { return read<uint8_t>() != 0; }
    template <class T> void readInto(T& value) { value = read<T>(); }
    void readInto(bool& flag) { flag = readFlag(); }
    /// Reads a count of items that take at least `itemSize` bytes each. Nothing when it is negative, or more than
    /// the whole entry could hold.
    std::optional<size_t> readCount(size_t itemSize);
    /// Reads a count of records that become objects. A record of four bytes makes an object of a kilobyte, so the
    /// counts of one file share a budget (`MaxRecords`); beyond it, or beyond what the entry could hold, nothing.
    std::optional<size_t> readRecordCount();
    /// Whether a count has been refused. What follows one cannot be trusted.
    bool hasBadCount() const { return badCount_; }
    /// `count` comes from `readCount`.
    template <class T> std::vector<T> readArray(size_t count) {
        std::vector<T> values(count);
        readBytes(values.data(), count * sizeof(T));
        return values;
    }

    void beginWriteChunk();
    void endWriteChunk();
    void writeBytes(ByteView data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }
    void writeString(std::string_view text);
    /// A `bool` takes one byte.
    template <class T> void write(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        writeBytes(bytesOf(std::span(&value, 1)));
    }

    const Bytes& bytes() const { return bytes_; }

private:
    static constexpr int64_t Unbounded = 268'435'455;

    Bytes bytes_;
    size_t position_ = 0;
    int64_t remaining_ = Unbounded;
    bool badCount_ = false;
    size_t recordsLeft_ = MaxRecords;
    std::vector<size_t> openChunks_;
};

} // namespace vek
