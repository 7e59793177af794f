/*
 * Turns the frames of a stream into BGR pictures of one fixed size, each with the span of time for
 * which it is shown. The stream already stands on its first frame when the decoder is made, so
 * `frame` can be called before `next`. `next` only moves on and works out times; scaling waits for
 * `frame`, so a picture that is passed over is never converted.
 */
#include "platform/image/picture_file.h"
#include "platform/video/ffmpeg/stream_decoder.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace vek::video {

namespace {

/// The scaler works on whole vectors, and may write beyond the end of a row.
constexpr int RowAlignment = 64;

class FfmpegPictureDecoder final : public StreamDecoder<PictureDecoder> {
public:
    using StreamDecoder::StreamDecoder;
    ~FfmpegPictureDecoder() override { sws_freeContext(scaler_); }

    Size size() const override { return size_; }

    void seek(double time) override {
        stream().seek(time);
        shownUntil_ = 0;
    }

    std::optional<Showing> next() override {
        if (!stream().advance()) return std::nullopt;
        const double from = stream().frameTime().value_or(shownUntil_);
        // Formats may leave a repeated picture out, so a picture lasts until the next one begins.
        const std::optional<double> following = stream().followingFrameTime();
        // A following time that is equal or earlier is not used: at 25 frames a second, a picture
        // from 2.0 followed by another 2.0 lasts until 2.04.
        shownUntil_ = following && *following > from ? *following : from + stream().frameDuration();
        return Showing{from, shownUntil_};
    }

    /// A stream that changes its size is scaled to the one that it began with.
    FrameView frame() override {
        const AVFrame& source = stream().frame();
        scaler_ = sws_getCachedContext(scaler_, source.width, source.height, AVPixelFormat(source.format), size_.width,
                                       size_.height, AV_PIX_FMT_BGR24, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (scaler_) {
            applyColourSpace(source);
            uint8_t* const planes[4] = {pixels_.data()};
            const int pitches[4] = {pitch_};
            sws_scale(scaler_, source.data, source.linesize, 0, source.height, planes, pitches);
        }
        return {pixels_.data(), size_t(pitch_)};
    }

private:
    void applyColourSpace(const AVFrame& source) {
        constexpr int Unchanged = 1 << 16;
        const int* coefficients = sws_getCoefficients(source.colorspace);
        sws_setColorspaceDetails(scaler_, coefficients, source.color_range == AVCOL_RANGE_JPEG, coefficients, true, 0,
                                 Unchanged, Unchanged);
    }

    // The pitch is computed from the size, and the buffer from both, so these members must stay
    // declared in this order.
    const Size size_ = {stream().frame().width, stream().frame().height};
    // Leaves at least 65 spare bytes after each row: 100 pixels take 300 bytes, and (4 + 2) * 64
    // gives a pitch of 384.
    const int pitch_ = (size_.width * 3 / RowAlignment + 2) * RowAlignment;
    Bytes pixels_ = Bytes(size_t(pitch_) * size_.height);
    SwsContext* scaler_ = nullptr;
    double shownUntil_ = stream().frameDuration();
};

} // namespace

std::unique_ptr<PictureDecoder> makePictureDecoder(std::unique_ptr<Stream> stream) {
    if (!stream || !isSensibleImageSize(stream->frame().width, stream->frame().height)) return nullptr;
    return std::make_unique<FfmpegPictureDecoder>(std::move(stream));
}

} // namespace vek::video
