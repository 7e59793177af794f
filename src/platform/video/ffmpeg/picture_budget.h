#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <atomic>

namespace vek::video {

/// Holds a decoder to so many bytes of pictures: those that its threads are decoding and those that it keeps to refer
/// to alike. A picture beyond them is refused, as a damaged one would be. The budget outlives the decoder and its
/// frames.
class PictureBudget {
public:
    explicit PictureBudget(int64_t bytes) : bytes_(bytes) {}

    /// Before the decoder is opened.
    void apply(AVCodecContext& decoder);
    int64_t bytes() const { return bytes_; }
    bool hasRefused() const { return refused_; }

private:
    /// False when there is no room for that many bytes more.
    bool take(int64_t size);
    static int takePicture(AVCodecContext* decoder, AVFrame* frame, int flags);
    /// When the last reference to a picture goes.
    static void giveBack(void* budget, uint8_t* bytes);

    const int64_t bytes_;
    std::atomic<int64_t> held_ = 0;
    std::atomic<bool> refused_ = false;
};

} // namespace vek::video
