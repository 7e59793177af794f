/*
 * Finds the format and the sample data in a RIFF file and converts them to 16-bit clips. Parsing
 * steps from chunk to chunk until it has both, in either order, and keeps views rather than
 * copies. Decoding then checks the format's numbers before it reads a sample.
 */
#include "media/wave_file.h"

#include <algorithm>
#include <cstring>

namespace vek {

namespace {

constexpr size_t ChunkHeaderSize = 8, FirstChunk = 12;
constexpr size_t ShortestFormat = 14; ///< without the bits per sample

struct Chunk {
    std::string_view id;
    uint64_t claimedSize;
    ByteView contents;
};

// The caller makes sure that eight header bytes lie at the offset. The contents are cut to the
// file, but the claimed size is kept for the step to the next chunk.
Chunk chunkAt(ByteView file, size_t offset) {
    uint32_t size;
    std::memcpy(&size, &file[offset + 4], sizeof size);
    const ByteView rest = file.subspan(offset + ChunkHeaderSize);
    return {asText(file).substr(offset, 4), size, rest.first(std::min<size_t>(size, rest.size()))};
}

/// One byte is unsigned; of more, the last two are the signed top of the value.
int16_t toSample(const uint8_t* bytes, size_t size) {
    // One byte of 128 becomes 0, and 255 becomes 32512. Of three bytes, the lowest is dropped.
    return int16_t(size == 1 ? (bytes[0] - 128) * 256 : bytes[size - 1] << 8 | bytes[size - 2]);
}

} // namespace

std::optional<WaveFile> WaveFile::parseRiff(ByteView file) {
    if (file.size() < FirstChunk) return std::nullopt;
    const Chunk riff = chunkAt(file, 0);
    if (riff.id != "RIFF" || asText(file).substr(ChunkHeaderSize, 4) != "WAVE") return std::nullopt;

    ByteView format, data;
    // A 64-bit position cannot wrap when a chunk claims close to 4 GB.
    for (uint64_t at = FirstChunk; at < ChunkHeaderSize + riff.claimedSize && at + ChunkHeaderSize <= file.size();) {
        const Chunk chunk = chunkAt(file, at);
        if (chunk.id == "fmt " && format.empty()) {
            if (chunk.contents.size() < ShortestFormat) break;
            format = chunk.contents;
            if (!data.empty()) return WaveFile(format, data);
        } else if (chunk.id == "data") {
            data = chunk.contents;
            if (!format.empty()) return WaveFile(format, data);
        }
        // Chunks start at even distances: a claimed size of 5 advances by 8 + 5 + 1 = 14.
        at += ChunkHeaderSize + chunk.claimedSize + chunk.claimedSize % 2;
    }
    return std::nullopt;
}

WaveFile::WaveFile(ByteView format, ByteView data) : data_(data) {
    std::memcpy(&format_, format.data(), std::min(format.size(), sizeof format_));
    // Without the bits field, the sample width comes from the frame: 4 bytes for 2 channels make
    // 16 bits.
    if (format.size() < sizeof format_ && format_.channels > 0)
        format_.bits = uint16_t(format_.frameSize / format_.channels * 8);
}

std::optional<audio::Clip> WaveFile::decode() const {
    // Bits round up to whole bytes, so 12 bits take 2.
    const size_t sampleSize = (format_.bits + 7) / 8, frameSize = sampleSize * format_.channels;
    if (frameSize == 0 || sampleSize > 4 || format_.rate == 0 || data_.size() < frameSize) return std::nullopt;

    audio::Clip clip = {std::min(channels(), 2), format_.rate};
    clip.samples.reserve(data_.size() / frameSize * clip.channels);
    // An incomplete last frame is left out: 10 bytes of 4-byte frames give two.
    for (size_t frame = 0; frame + frameSize <= data_.size(); frame += frameSize)
        for (int channel = 0; channel < clip.channels; ++channel)
            clip.samples.push_back(toSample(&data_[frame + channel * sampleSize], sampleSize));
    return clip;
}

} // namespace vek
