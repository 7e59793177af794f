#include "platform/video/ffmpeg/stream.h"

#include "platform/image/picture_file.h"

extern "C" {
#include <libavdevice/version.h>
}

#include <algorithm>
#include <dlfcn.h>
#include <thread>

namespace vek::video {

namespace {

using namespace std::chrono_literals;

constexpr auto OpenTimeout = 5s;
constexpr auto DevicePollInterval = 5ms;
constexpr int MovieThreads = 4;
constexpr double DefaultFrameRate = 25;

/// Plain containers only. FFmpeg would also follow play lists, and show a text file as a film.
constexpr const char* FileFormats = "aac,ac3,aiff,asf,au,avi,bink,flac,flv,gif,h264,hevc,ivf,m4v,matroska,mjpeg,mov,"
                                    "mp3,mpeg,mpegts,mpegvideo,nut,ogg,rm,smk,w64,wav,wv,xwma,yuv4mpegpipe";

/// The library of devices takes as long to load as all the rest, and only cameras need it.
bool registerDevices() {
    void* library = dlopen("libavdevice.so." AV_STRINGIFY(LIBAVDEVICE_VERSION_MAJOR), RTLD_LAZY);
    void* registerAll = library ? dlsym(library, "avdevice_register_all") : nullptr;
    if (registerAll) reinterpret_cast<void (*)()>(registerAll)();
    return registerAll != nullptr;
}

} // namespace

std::unique_ptr<Stream> Stream::openFile(const std::string& path, AVMediaType type) {
    std::unique_ptr<Stream> stream(new Stream);
    if (!stream->openInput("file:" + path, nullptr) || avformat_find_stream_info(stream->input_.get(), nullptr) < 0 ||
        !stream->startDecoding(type, type == AVMEDIA_TYPE_VIDEO ? MovieThreads : 1))
        return nullptr;
    return stream;
}

std::unique_ptr<Stream> Stream::openDevice(const std::string& driver, const std::string& device) {
    static const bool registered = registerDevices();
    const AVInputFormat* format = registered ? av_find_input_format(driver.c_str()) : nullptr;
    std::unique_ptr<Stream> stream(new Stream);
    stream->isDevice_ = true;
    // Every further thread would delay the picture by a frame.
    if (!format || !stream->openInput(device, format) || !stream->startDecoding(AVMEDIA_TYPE_VIDEO, 1)) return nullptr;
    return stream;
}

bool Stream::openInput(const std::string& url, const AVInputFormat* driver) {
    deadline_ = Clock::now() + OpenTimeout;
    AVFormatContext* input = avformat_alloc_context();
    if (!input) return false;
    input->interrupt_callback = {[](void* self) -> int { return static_cast<Stream*>(self)->mustStop(); }, this};
    input->protocol_whitelist = av_strdup("file");
    if (driver) input->flags |= AVFMT_FLAG_NONBLOCK;
    else input->format_whitelist = av_strdup(FileFormats);

    const bool opened = avformat_open_input(&input, url.c_str(), driver, nullptr) == 0;
    input_.reset(input); // freed and null after a failure
    return opened && packet_ && frame_ && ahead_;
}

bool Stream::startDecoding(AVMediaType type, int threads) {
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(input_.get(), type, -1, -1, &codec, 0);
    if (index < 0) return false;
    stream_ = input_->streams[index];
    if (stream_->disposition & AV_DISPOSITION_ATTACHED_PIC) return false; // the cover of an album is no film
    for (AVStream* other : std::span(input_->streams, input_->nb_streams))
        if (other != stream_) other->discard = AVDISCARD_ALL;

    decoder_.reset(avcodec_alloc_context3(codec));
    if (!decoder_ || avcodec_parameters_to_context(decoder_.get(), stream_->codecpar) < 0) return false;
    decoder_->pkt_timebase = stream_->time_base;
    decoder_->max_pixels = MaxImagePixels;
    decoder_->thread_count = threads;
    if (avcodec_open2(decoder_.get(), codec, nullptr) < 0 || !advance()) return false;
    deadline_ = Clock::time_point::max();
    return true;
}

bool Stream::advance() {
    if (!hasAhead_ && !decodeAhead()) return false;
    std::swap(frame_, ahead_);
    hasAhead_ = false;
    return true;
}

std::optional<double> Stream::followingFrameTime() {
    if (!hasAhead_ && !isDevice_) decodeAhead();
    return hasAhead_ ? timeOf(*ahead_) : std::nullopt;
}

bool Stream::decodeAhead() {
    while (!mustStop()) {
        if (avcodec_receive_frame(decoder_.get(), ahead_.get()) == 0) return hasAhead_ = true;
        if (inputEnded_) break;
        feedDecoder();
    }
    return false;
}

void Stream::feedDecoder() {
    const int status = av_read_frame(input_.get(), packet_.get());
    if (status == AVERROR(EAGAIN)) return std::this_thread::sleep_for(DevicePollInterval);
    inputEnded_ = status < 0;
    if (inputEnded_) avcodec_send_packet(decoder_.get(), nullptr);
    else if (packet_->stream_index == stream_->index && packet_->size > 0)
        avcodec_send_packet(decoder_.get(), packet_.get());
    av_packet_unref(packet_.get());
}

void Stream::seek(double time) {
    // An index can be coarse, and some formats only find the page or the key frame near a time, after it as often as
    // before. So it steps back until the first frame lies at or before the time. Beyond the end nothing comes at all,
    // and that steps back to the last frames.
    for (double back = 0; !mustStop(); back = std::max(2 * back, 1.0)) {
        seekBefore(time - back);
        if (isAheadBy(time)) return;
        if (time - back <= 0) break;
    }
    // For some formats even a time before the start lies after the first frames, so they can only start over.
    if (seekTo(0, AVSEEK_FLAG_BYTE)) flush();
}

void Stream::seekBefore(double time) {
    constexpr double FarthestStamp = 1e18;
    const double stamp = std::clamp((startTime() + time) / av_q2d(stream_->time_base), -FarthestStamp, FarthestStamp);
    // Some formats refuse a time before their first key frame, and some can only start over.
    if (!seekTo(int64_t(stamp), AVSEEK_FLAG_BACKWARD) && !seekTo(int64_t(stamp), 0)) seekTo(0, AVSEEK_FLAG_BYTE);
    flush();
}

bool Stream::seekTo(int64_t stamp, int flags) {
    return av_seek_frame(input_.get(), stream_->index, stamp, flags) >= 0;
}

void Stream::flush() {
    avcodec_flush_buffers(decoder_.get());
    hasAhead_ = inputEnded_ = false;
}

/// Whether the frame ahead is the one for that time or one before it.
bool Stream::isAheadBy(double time) {
    constexpr double StampTolerance = 0.001;
    if (!hasAhead_ && !decodeAhead()) return false;
    const std::optional<double> landed = timeOf(*ahead_);
    return !landed || *landed <= time + StampTolerance;
}

std::optional<double> Stream::timeOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return std::nullopt;
    return double(frame.best_effort_timestamp) * av_q2d(stream_->time_base) - startTime();
}

double Stream::frameDuration() const {
    const double rate = av_q2d(av_guess_frame_rate(input_.get(), stream_, nullptr));
    return 1 / (rate > 0 ? rate : DefaultFrameRate);
}

double Stream::duration() const {
    return input_->duration > 0 ? double(input_->duration) / AV_TIME_BASE : 0;
}

double Stream::startTime() const {
    return input_->start_time != AV_NOPTS_VALUE ? double(input_->start_time) / AV_TIME_BASE : 0;
}

} // namespace vek::video
