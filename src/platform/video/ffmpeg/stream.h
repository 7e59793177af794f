#pragma once

#include "base/vector.h"
#include "platform/image/picture_file.h"
#include "platform/video/ffmpeg/owned.h"
#include "platform/video/ffmpeg/picture_budget.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vek::video {

/// The decoded frames of one stream. The sound and the pictures of a file are read by a `Stream` each, so that
/// neither has to queue packets for the other.
class Stream {
public:
    // These give null unless they get to a first frame in time.
    /// Pictures larger than the file may show are refused; `refusal` then tells why, if it can be told before they are
    /// decoded.
    static std::unique_ptr<Stream> openFile(const std::string& path, AVMediaType type, std::string* refusal = nullptr);
    static std::unique_ptr<Stream> openDevice(const std::string& driver, const std::string& device);

    /// Passes over what is damaged. False at the end, where the frame stays the last one.
    bool advance();
    /// To that time or to before it, so that the frame for that time is among the next ones.
    void seek(double time);
    void cancel() { cancelled_ = true; }

    const AVFrame& frame() const { return *frame_; }
    /// Nothing for a frame without a time stamp.
    std::optional<double> frameTime() const { return timeOf(*frame_); }
    /// When the frame after this one begins. It is decoded ahead to know; a device has nothing ahead yet.
    std::optional<double> followingFrameTime();
    /// For how long a picture is shown when nothing tells.
    double frameDuration() const;
    double duration() const;

private:
    using Clock = std::chrono::steady_clock;
    using Frame = Owned<AVFrame, av_frame_free>;

    Stream() = default;
    bool openInput(const std::string& url, const AVInputFormat* driver);
    bool findStreams();
    int chooseThreads(std::string* refusal);
    bool startDecoding(AVMediaType type, int threads);
    /// Into `ahead_`.
    bool decodeAhead();
    void feedDecoder();
    void seekBefore(double time);
    bool seekTo(int64_t stamp, int flags);
    void flush();
    bool isAheadBy(double time);
    std::optional<double> timeOf(const AVFrame& frame) const;
    bool mustStop() const { return cancelled_ || Clock::now() > deadline_; }
    double startTime() const;

    std::atomic<bool> cancelled_ = false;
    Clock::time_point deadline_;
    Owned<AVFormatContext, avformat_close_input> input_;
    AVStream* stream_ = nullptr;
    int64_t fileSize_ = 0;
    std::vector<Size> claimedSizes_;      ///< of the pictures of each stream, by the header
    int64_t mostPixels_ = MaxImagePixels; ///< in one picture
    std::optional<PictureBudget> budget_; ///< for a file; it outlives the decoder and the frames
    Owned<AVCodecContext, avcodec_free_context> decoder_;
    Owned<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    Frame frame_{av_frame_alloc()}, ahead_{av_frame_alloc()};
    bool hasAhead_ = false;
    bool isDevice_ = false;
    bool inputEnded_ = false;
};

} // namespace vek::video
