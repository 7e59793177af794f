#pragma once

#include "base/colour.h"
#include "platform/gpu/resources.h"
#include "platform/video/picture_track.h"

namespace vek {

/// Turns the frames of a movie or a camera into 32-bit pixels on the decoder's thread, and keeps the newest for the
/// texture. Neither side ever sees a frame that the other is still working on, or waits while it does.
class VideoRenderer final : public video::FrameSink {
public:
    void setMediaType(Size size) override;
    void doRenderSample(video::FrameView frame) override;

    Size size() const { return size_; }
    /// Does nothing when no frame has come since the last copy.
    void copyFrame(gpu::Texture& texture);

private:
    bool takeNewest();

    Size size_;
    std::vector<Argb> converting_, copying_;

    std::mutex mutex_;
    std::vector<Argb> newest_;
    bool hasNewFrame_ = false;
};

} // namespace vek
