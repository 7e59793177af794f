#pragma once

#include "platform/video/picture_track.h"
#include "platform/video/sound_track.h"

namespace vek::video {

/// A piece of music or a movie that is being played. Times are in seconds.
class Playback {
public:
    // These give a running playback, or null. They block for seconds at worst, and need no lock. A path is a native
    // one, of a regular file. Sound moves only once the mixer is open. The sink outlives the playback.
    static std::unique_ptr<Playback> openMusic(const std::string& path);
    static std::unique_ptr<Playback> openMovie(const std::string& path, FrameSink& sink);

    void setPaused(bool paused) { clock_.setRunning(!paused); }
    /// Held within the piece.
    void seek(double time);
    double position() const;
    /// 0 when it is not known.
    double duration() const { return duration_; }

    bool hasSoundEnded() const { return !sound_ || sound_->hasEnded(); }
    /// In hundredths of a decibel.
    void setVolume(int volume);

private:
    explicit Playback(double duration) : duration_(duration) {}

    PlayClock clock_;
    const double duration_;
    std::optional<SoundTrack> sound_;
    std::optional<PictureTrack> pictures_;
};

} // namespace vek::video
