#include "platform/video/ffmpeg/picture_budget.h"

#include <algorithm>
#include <iterator>

namespace vek::video {

void PictureBudget::apply(AVCodecContext& decoder) {
    decoder.opaque = this;
    decoder.get_buffer2 = takePicture;
}

bool PictureBudget::take(int64_t size) {
    if (held_.fetch_add(size) + size <= bytes_) return true;
    held_ -= size;
    refused_ = true;
    return false;
}

/// The frame takes one more buffer, which holds nothing but its size in the budget. Every reference to the frame
/// holds that too, so the size is given back with the last of them.
int PictureBudget::takePicture(AVCodecContext* decoder, AVFrame* frame, int flags) {
    auto& budget = *static_cast<PictureBudget*>(decoder->opaque);
    if (const int status = avcodec_default_get_buffer2(decoder, frame, flags); status < 0) return status;
    AVBufferRef** const spare = std::ranges::find(frame->buf, nullptr);
    int64_t size = 0;
    for (AVBufferRef* const* buffer = frame->buf; buffer != spare; ++buffer) size += int64_t((*buffer)->size);

    if (spare != std::end(frame->buf) && budget.take(size)) {
        auto* token = new int64_t(size);
        *spare = av_buffer_create(reinterpret_cast<uint8_t*>(token), sizeof *token, giveBack, &budget, 0);
        if (*spare) return 0;
        giveBack(&budget, reinterpret_cast<uint8_t*>(token));
    }
    av_frame_unref(frame);
    return AVERROR(ENOMEM);
}

void PictureBudget::giveBack(void* budget, uint8_t* bytes) {
    const auto* size = reinterpret_cast<const int64_t*>(bytes);
    static_cast<PictureBudget*>(budget)->held_ -= *size;
    delete size;
}

} // namespace vek::video
