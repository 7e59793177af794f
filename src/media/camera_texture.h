#pragma once

#include "media/video_texture.h"

namespace vek {

/// Shows what a capture device sees. Pausing only freezes the texture; the device runs on.
class CameraTexture : public VideoTexture {
public:
    // Other threads may run scripts during both.
    static int countDevices();
    /// The devices are numbered from 1.
    bool open(int number);

    void setPaused(bool paused) override { setCopyingPaused(paused); }

private:
    std::unique_ptr<video::PictureTrack> capture_;
};

} // namespace vek
