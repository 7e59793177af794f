/*
 * Passes frames from the decoder's thread to the texture through three buffers. Conversion fills
 * one without the lock, and the upload reads another without it. The lock covers just the swaps
 * with the third, so neither thread holds it during long work.
 */
#include "media/video_renderer.h"

#include <cstring>
#include <utility>

namespace vek {

namespace {

constexpr Argb Opaque = 0xFF000000;

void convertRow(const uint8_t* source, Argb* out, int width) {
    for (; width >= 4; width -= 4, source += 12, out += 4) {
        uint32_t words[3];
        std::memcpy(words, source, sizeof words);
        // Twelve bytes hold four pixels, blue first. The first word is B0 G0 R0 B1: the alpha
        // covers B1 here, and the next line takes it from the top byte.
        out[0] = Opaque | words[0];
        out[1] = Opaque | words[0] >> 24 | words[1] << 8;
        out[2] = Opaque | words[1] >> 16 | words[2] << 16;
        out[3] = Opaque | words[2] >> 8;
    }
    for (; width > 0; --width, source += 3) *out++ = packArgb(255, source[2], source[1], source[0]);
}

} // namespace

void VideoRenderer::setMediaType(Size size) {
    size_ = size;
    for (auto* buffer : {&converting_, &newest_, &copying_}) buffer->resize(size_t(size.width) * size.height);
}

void VideoRenderer::doRenderSample(video::FrameView frame) {
    for (int y = 0; y < size_.height; ++y)
        convertRow(frame.pixels + y * frame.pitch, &converting_[size_t(y) * size_.width], size_.width);
    const std::lock_guard lock(mutex_);
    std::swap(converting_, newest_);
    hasNewFrame_ = true;
}

void VideoRenderer::copyFrame(gpu::Texture& texture) {
    if (takeNewest()) texture.write(bytesOf(copying_));
}

bool VideoRenderer::takeNewest() {
    const std::lock_guard lock(mutex_);
    // Swapping without a new frame would bring back an older picture.
    if (hasNewFrame_) std::swap(newest_, copying_);
    return std::exchange(hasNewFrame_, false);
}

} // namespace vek
