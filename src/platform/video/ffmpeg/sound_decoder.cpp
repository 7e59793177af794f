#include "platform/video/ffmpeg/stream_decoder.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <utility>

namespace vek::video {

namespace {

/// Lossy codecs need the frames before a time to get the sound at that time right.
constexpr double RunUpSeconds = 0.25;
constexpr double SilenceBlock = 4096;
constexpr int MinRate = 100, MaxRate = 768'000;

class FfmpegSoundDecoder final : public StreamDecoder<SoundDecoder> {
public:
    using StreamDecoder::StreamDecoder;

    void seek(double time) override {
        stream().seek(std::max(time - RunUpSeconds, 0.0));
        resampler_.reset();
        standsOnUnused_ = stream().advance();
        lead_ = leadFrom(time);
    }

    std::span<const audio::Frame> next() override {
        if (lead_ > 0 && standsOnUnused_) return takeSilence();
        for (bool more = true; more;) {
            more = std::exchange(standsOnUnused_, false) || stream().advance();
            if (!more) convert(nullptr, 0);
            else if (prepareResampler(stream().frame()))
                convert(stream().frame().extended_data, stream().frame().nb_samples);
            else continue;

            const size_t early = size_t(std::clamp(-lead_, 0.0, double(frames_.size())));
            lead_ += double(early);
            if (early < frames_.size()) return std::span(frames_).subspan(early);
        }
        return {};
    }

private:
    struct InputFormat {
        int sampleFormat, rate, channels;
        bool operator==(const InputFormat&) const = default;
    };

    double leadFrom(double time) { return std::round((stream().frameTime().value_or(0) - time) * audio::SampleRate); }

    std::span<const audio::Frame> takeSilence() {
        frames_.assign(size_t(std::min(lead_, SilenceBlock)), {});
        lead_ -= double(frames_.size());
        return frames_;
    }

    /// The format can change within a stream.
    bool prepareResampler(const AVFrame& frame) {
        const InputFormat format = {frame.format, frame.sample_rate, frame.ch_layout.nb_channels};
        if (resampler_ && format == format_) return true;
        format_ = format;
        resampler_.reset();
        if (format.rate < MinRate || format.rate > MaxRate) return false;

        AVChannelLayout stereo, layout = frame.ch_layout;
        av_channel_layout_default(&stereo, 2);
        SwrContext* resampler = nullptr;
        swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, audio::SampleRate, &layout,
                            AVSampleFormat(format.sampleFormat), format.rate, 0, nullptr);
        resampler_.reset(resampler);
        // Left alone, the library would make mono three decibels softer on each side.
        constexpr double MonoToStereo[] = {1, 1};
        if (resampler && format.channels == 1) swr_set_matrix(resampler, MonoToStereo, 1);
        if (resampler && swr_init(resampler) < 0) resampler_.reset();
        return resampler_ != nullptr;
    }

    /// Without input it gives what the resampler still holds.
    void convert(uint8_t** input, int count) {
        frames_.resize(resampler_ ? std::max(swr_get_out_samples(resampler_.get(), count), 0) : 0);
        if (frames_.empty()) return;
        auto* output = reinterpret_cast<uint8_t*>(frames_.data());
        const int made =
            swr_convert(resampler_.get(), &output, int(frames_.size()), const_cast<const uint8_t**>(input), count);
        frames_.resize(std::max(made, 0));
    }

    Owned<SwrContext, swr_free> resampler_;
    InputFormat format_ = {};
    std::vector<audio::Frame> frames_;
    bool standsOnUnused_ = true; ///< the stream's frame has not been given out yet
    /// By how many frames the stream is ahead of the time that was asked for. That gap is filled with silence;
    /// where it is behind, frames are dropped.
    double lead_ = leadFrom(0);
};

} // namespace

std::unique_ptr<SoundDecoder> makeSoundDecoder(std::unique_ptr<Stream> stream) {
    return stream ? std::make_unique<FfmpegSoundDecoder>(std::move(stream)) : nullptr;
}

} // namespace vek::video
