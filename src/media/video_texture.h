#pragma once

#include "media/video_renderer.h"
#include "render/texture.h"
#include "script/event.h"

namespace vek {

/// A texture that takes the newest frame of a movie or a camera in every "onpre".
class VideoTexture : public Texture {
public:
    virtual void setPaused(bool paused) = 0;

    // In seconds. Only movies have them.
    virtual void seek(float) {}
    virtual float position() const { return 0; }
    virtual float duration() const { return 0; }

protected:
    /// Whether there is a device to make a texture with, and a current texture set to own it.
    static bool canBeMade();

    VideoRenderer& renderer() { return renderer_; }
    /// Once the renderer knows its size: makes the device texture, joins the current set and becomes current.
    bool startShowing(std::string_view name);
    void setCopyingPaused(bool paused) { copyingPaused_ = paused; }

private:
    class FrameEvent : public Event {
    public:
        explicit FrameEvent(VideoTexture& texture) : Event(texture.name()), texture_(texture) {}
        void fire() override { texture_.copyFrame(); }

    private:
        VideoTexture& texture_;
    };

    void copyFrame();

    VideoRenderer renderer_;
    std::optional<FrameEvent> frameEvent_;
    bool copyingPaused_ = false;
};

} // namespace vek
