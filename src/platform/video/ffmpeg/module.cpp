/*
 * The module's side of the Codecs table: each function opens a Stream and hands it to the maker of
 * the matching decoder.
 */
#include "platform/video/ffmpeg/stream_decoder.h"

namespace vek::video {

namespace {

// Runs while dlopen loads the module, before a stream can be opened.
[[gnu::constructor]] void silenceLog() {
    av_log_set_level(AV_LOG_QUIET);
}

std::unique_ptr<SoundDecoder> openSound(const std::string& path) {
    return makeSoundDecoder(Stream::openFile(path, AVMEDIA_TYPE_AUDIO));
}

std::unique_ptr<PictureDecoder> openMovie(const std::string& path, std::string& refusal) {
    return makePictureDecoder(Stream::openFile(path, AVMEDIA_TYPE_VIDEO, &refusal));
}

std::unique_ptr<PictureDecoder> openCamera(const std::string& driver, const std::string& device) {
    return makePictureDecoder(Stream::openDevice(driver, device));
}

} // namespace

// C linkage keeps the name plain, so that dlsym finds "vekCodecs". The order must match the fields
// of Codecs.
extern "C" const Codecs vekCodecs = {openSound, openMovie, openCamera};

} // namespace vek::video
