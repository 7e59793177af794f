#pragma once

#include "base/object.h"
#include "platform/video/playback.h"

namespace vek {

/// One piece of music, streamed from its file. The players stand in one list, in the order of their loading, and
/// each is deleted in the "onpost" after its end unless it loops.
class MusicPlayer : public NumberedObject {
public:
    /// Starts a piece and returns its player's id. After a failure, that id addresses nothing.
    /// Other threads may run scripts meanwhile.
    static int load(std::string_view path, bool loop);

    // These give null when there is none.
    static MusicPlayer* first();
    static MusicPlayer* find(int id);

    static void free(int id);
    static void freeAll();
    /// Reaches the pieces that are loaded. A later one plays at full volume until a volume is set again.
    static void setMasterVolume(float volume);

    void setPaused(bool paused) { playback_->setPaused(paused); }
    void seek(float seconds) { playback_->seek(seconds); }
    float position() const { return float(playback_->position()); }
    /// From 0 to 1.
    void setVolume(float volume);

private:
    explicit MusicPlayer(bool loop) : loop_(loop) {}

    static void pollAll();
    /// Returns whether the piece goes on.
    bool poll();
    void applyVolume();

    bool loop_;
    float volume_ = 1;
    std::unique_ptr<video::Playback> playback_;
};

} // namespace vek
