#include "platform/video/playback.h"

#include "base/fatal.h"

#include <algorithm>
#include <filesystem>

namespace vek::video {

namespace {

/// Stands in for a duration that is not known.
constexpr double LongestPiece = 1e6;

/// Opening a pipe or a device could block for ever.
bool isPlayable(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && codecs();
}

} // namespace

std::unique_ptr<Playback> Playback::openMusic(const std::string& path) {
    std::unique_ptr<SoundDecoder> sound = isPlayable(path) ? codecs()->openSound(path) : nullptr;
    if (!sound) return nullptr;
    std::unique_ptr<Playback> music(new Playback(sound->duration()));
    music->sound_.emplace(std::move(sound), music->clock_);
    music->setPaused(false);
    return music;
}

std::unique_ptr<Playback> Playback::openMovie(const std::string& path, FrameSink& sink) {
    std::string refusal;
    std::unique_ptr<PictureDecoder> pictures = isPlayable(path) ? codecs()->openMovie(path, refusal) : nullptr;
    if (!refusal.empty()) reportProblem("the film %s is refused: %s", path.c_str(), refusal.c_str());
    if (!pictures) return nullptr;
    std::unique_ptr<Playback> movie(new Playback(pictures->duration()));
    if (auto sound = codecs()->openSound(path)) movie->sound_.emplace(std::move(sound), movie->clock_);
    movie->pictures_.emplace(std::move(pictures), &movie->clock_, sink);
    movie->setPaused(false);
    return movie;
}

void Playback::seek(double time) {
    time = time > 0 ? std::min(time, duration_ > 0 ? duration_ : LongestPiece) : 0;
    if (sound_) sound_->seek(time);
    else clock_.set(time);
    if (pictures_) pictures_->seek(time); // last, or it could run on to the clock's old time
}

double Playback::position() const {
    // Some files only let the duration be estimated, and their sound may go on beyond it.
    return duration_ > 0 && hasSoundEnded() ? std::min(clock_.now(), duration_) : clock_.now();
}

void Playback::setVolume(int volume) {
    if (sound_) sound_->setVolume(volume);
}

} // namespace vek::video
