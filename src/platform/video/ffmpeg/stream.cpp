#include "platform/video/ffmpeg/stream.h"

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

/// A picture of a film is held many times over: by the decoder, which keeps those that others refer to, by the scaler,
/// by the three frames of the hand-off to the texture and by the texture itself. So pictures of more than
/// `RoomyFilmPixels` need a byte of file for every `FilmPixelsPerByte` of them, and the decoder may hold
/// `RoomyDecoderBytes` of pictures, or `DecoderBytesPerFileByte` for each byte of a larger file. A film file under a
/// megabyte then costs some 150 MB at the most, however well it is compressed.
constexpr int64_t RoomyFilmPixels = 2048 * 1024, FilmPixelsPerByte = 2;
constexpr int64_t RoomyDecoderBytes = 64 << 20, DecoderBytesPerFileByte = 64;
/// Each further decoding thread holds pictures of its own, so large pictures get fewer of them.
constexpr int64_t ThreadedFilmPixels = 2 * RoomyFilmPixels;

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

int64_t filmPixelsFor(int64_t fileSize) {
    return std::clamp(FilmPixelsPerByte * fileSize, RoomyFilmPixels, MaxImagePixels);
}

int64_t pixelsOf(Size size) {
    return int64_t(size.width) * size.height;
}

/// Why a file may not show pictures of that size; empty when it may.
std::string refusalOf(Size size, int64_t fileSize) {
    const bool possible = isSensibleImageSize(size.width, size.height);
    if (possible && pixelsOf(size) <= filmPixelsFor(fileSize)) return {};
    const int64_t needed = (pixelsOf(size) + FilmPixelsPerByte - 1) / FilmPixelsPerByte;
    return "pictures of " + std::to_string(size.width) + " x " + std::to_string(size.height) +
           (possible ? " need a file of " + std::to_string(needed) + " bytes or more" : " are larger than any texture");
}

} // namespace

std::unique_ptr<Stream> Stream::openFile(const std::string& path, AVMediaType type, std::string* refusal) {
    std::unique_ptr<Stream> stream(new Stream);
    if (!stream->openInput("file:" + path, nullptr)) return nullptr;
    // A header that claims too large pictures can make the search fail, and is told of all the same.
    const bool found = stream->findStreams();
    const int threads = type == AVMEDIA_TYPE_VIDEO ? stream->chooseThreads(refusal) : 1;
    if (found && threads > 0 && stream->startDecoding(type, threads)) return stream;
    if (refusal && refusal->empty() && stream->budget_->hasRefused())
        *refusal = "its pictures take more than the " + std::to_string(stream->budget_->bytes()) +
                   " bytes that the decoder may hold for a file of its size";
    return nullptr;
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

/// The decoders that look into the streams are held to the pictures that the file may show, as the real one is.
bool Stream::findStreams() {
    fileSize_ = std::max(avio_size(input_->pb), int64_t(0));
    mostPixels_ = filmPixelsFor(fileSize_);
    budget_.emplace(std::max(RoomyDecoderBytes, DecoderBytesPerFileByte * fileSize_));
    std::vector<AVDictionary*> options(input_->nb_streams);
    for (size_t i = 0; i < options.size(); ++i) {
        av_dict_set_int(&options[i], "max_pixels", mostPixels_, 0);
        claimedSizes_.push_back({input_->streams[i]->codecpar->width, input_->streams[i]->codecpar->height});
    }
    const bool found = avformat_find_stream_info(input_.get(), options.data()) >= 0;
    for (AVDictionary*& streamOptions : options) av_dict_free(&streamOptions);
    return found;
}

/// 0 for pictures that the file may not show.
int Stream::chooseThreads(std::string* refusal) {
    const int index = av_find_best_stream(input_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) return 1; // nothing to refuse
    // A search that failed on pictures too large leaves their size unknown, but the header told it. The search may
    // also have found streams that the header did not tell of.
    const AVCodecParameters& found = *input_->streams[index]->codecpar;
    const Size claimed = size_t(index) < claimedSizes_.size() ? claimedSizes_[index] : Size{};
    const Size size = found.width > 0 && found.height > 0 ? Size{found.width, found.height} : claimed;
    if (size.width <= 0 || size.height <= 0) return 1; // the decoder's own limit holds it
    if (std::string reason = refusalOf(size, fileSize_); !reason.empty()) {
        if (refusal) *refusal = std::move(reason);
        return 0;
    }
    const int64_t threads = ThreadedFilmPixels / pixelsOf(size);
    return int(std::clamp(threads, int64_t(1), int64_t(MovieThreads)));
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
    decoder_->max_pixels = mostPixels_;
    if (budget_) budget_->apply(*decoder_);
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
