#pragma once

#include "base/bytes.h"
#include "platform/audio/voice.h"

#include <optional>

namespace vek {

/// The format and the samples of a WAV file. It points into the file's bytes.
class WaveFile {
public:
    /// Nothing unless the file has both. A chunk that claims more than the file holds ends with the file.
    static std::optional<WaveFile> parseRiff(ByteView file);

    bool isPcm() const { return format_.tag == 1; }
    int channels() const { return format_.channels; }

    /// The first two channels of PCM data, in 16 bits. Nothing for an impossible format, or without a whole frame.
    std::optional<audio::Clip> decode() const;

private:
    struct Format {
        uint16_t tag, channels;
        uint32_t rate, bytesPerSecond;
        uint16_t frameSize, bits;
    };

    WaveFile(ByteView format, ByteView data);

    Format format_ = {};
    ByteView data_;
};

} // namespace vek
