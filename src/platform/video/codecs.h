// What the runtime asks of FFmpeg. Linking that library would more than double the time to the first frame, so it
// lives in a module, "vek-ffmpeg.so", which is loaded on first use. Times are seconds from the start of the file.
#pragma once

#include "base/bytes.h"
#include "base/vector.h"
#include "platform/audio/mixer.h"

#include <memory>
#include <optional>
#include <string>

namespace vek::video {

/// One stream of a file or a device. It is used by one thread at a time, `cancel` aside.
class Decoder {
public:
    virtual ~Decoder() = default;

    /// Of the whole file; 0 when it is not known.
    virtual double duration() const = 0;
    virtual void seek(double time) = 0;
    /// Makes the stream end at once and for good, even inside a call on another thread.
    virtual void cancel() = 0;
};

class SoundDecoder : public Decoder {
public:
    /// The next frames at the mixer's rate, from exactly where `seek` said. Empty at the end. Valid until the next
    /// call.
    virtual std::span<const audio::Frame> next() = 0;
};

/// Three bytes to a pixel (blue, green, red), in rows from the top.
struct FrameView {
    const uint8_t* pixels;
    size_t pitch;
};

/// It stands on one frame of the stream; a new decoder on the first.
class PictureDecoder : public Decoder {
public:
    struct Showing {
        double from, until;
    };

    virtual Size size() const = 0;
    /// Moves on to the next frame, which after a `seek` may lie before that time. At the end it stays on the last.
    virtual std::optional<Showing> next() = 0;
    /// Valid until the next call.
    virtual FrameView frame() = 0;
};

/// Each gives null unless the stream yields its first data within five seconds. Any thread may call them.
struct Codecs {
    std::unique_ptr<SoundDecoder> (*openSound)(const std::string& path);
    /// A film whose pictures would take more memory than its file may ask for is refused, and `refusal` says why.
    std::unique_ptr<PictureDecoder> (*openMovie)(const std::string& path, std::string& refusal);
    /// `driver` is FFmpeg's name for the kind of device.
    std::unique_ptr<PictureDecoder> (*openCamera)(const std::string& driver, const std::string& device);
};

/// Null, after a line on standard error, when the module cannot be loaded.
const Codecs* codecs();

} // namespace vek::video
