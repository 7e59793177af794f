#include "base/chunk_file.h"

#include <algorithm>
#include <cstring>

namespace vek {

void ChunkFile::beginChunk() {
    remaining_ = read<int32_t>();
}

void ChunkFile::readBytes(void* destination, size_t size) {
    // A read that begins inside the chunk is served whole, even where it ends beyond it.
    const size_t served = remaining_ > 0 ? std::min(size, bytes_.size() - position_) : 0;
    auto* out = static_cast<uint8_t*>(destination);
    std::fill_n(std::copy_n(bytes_.data() + position_, served, out), size - served, 0);
    position_ += served;
    remaining_ -= int64_t(served);
}

std::string ChunkFile::readString() {
    std::string text;
    if (remaining_ == 0) return text;
    while (position_ < bytes_.size()) {
        const char c = char(bytes_[position_++]);
        if (--remaining_ < 0 || c == '\0') break;
        text += c;
    }
    return text;
}

std::optional<size_t> ChunkFile::readCount(size_t itemSize) {
    const int32_t count = read<int32_t>();
    if (count >= 0 && size_t(count) * itemSize <= bytes_.size()) return count;
    badCount_ = true;
    return std::nullopt;
}

std::optional<size_t> ChunkFile::readRecordCount() {
    const std::optional<size_t> count = readCount(EmptyChunkSize);
    if (!count || *count > recordsLeft_) {
        badCount_ = true;
        return std::nullopt;
    }
    recordsLeft_ -= *count;
    return count;
}

void ChunkFile::beginWriteChunk() {
    openChunks_.push_back(bytes_.size());
    write<int32_t>(0);
}

void ChunkFile::endWriteChunk() {
    const size_t start = openChunks_.back();
    openChunks_.pop_back();
    const auto length = int32_t(bytes_.size() - start - sizeof(int32_t));
    std::memcpy(&bytes_[start], &length, sizeof length);
}

void ChunkFile::writeString(std::string_view text) {
    writeBytes(asBytes(text));
    bytes_.push_back(0);
}

} // namespace vek
