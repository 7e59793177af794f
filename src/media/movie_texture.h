#pragma once

#include "media/video_texture.h"
#include "platform/video/playback.h"

namespace vek {

/// Plays a file once, with its sound, and then keeps its last picture.
class MovieTexture : public VideoTexture {
public:
    /// `path` comes from a script. Other threads may run scripts meanwhile.
    bool open(std::string_view path);

    void setPaused(bool paused) override { playback_->setPaused(paused); }
    void seek(float seconds) override { playback_->seek(seconds); }
    float position() const override { return float(playback_->position()); }
    float duration() const override { return float(playback_->duration()); }

private:
    std::unique_ptr<video::Playback> playback_;
};

} // namespace vek
