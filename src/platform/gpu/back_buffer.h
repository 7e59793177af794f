#pragma once

#include "platform/gpu/renderbuffer.h"
#include "platform/gpu/surface.h"

#include <optional>

namespace vek::gpu {

/// The picture of a frame. It is the window's own frame buffer whenever that fits, which saves a copy in each frame;
/// with multisampling, or while the window has another size, it lies off screen.
///
/// Every operation may change the frame buffer bindings.
class BackBuffer {
public:
    BackBuffer(Context& context, SDL_Window* window);

    /// False when there is no room for it.
    bool configure(Size size, int samples);
    Size size() const { return size_; }

    /// Makes it the frame buffer that is drawn into.
    Surface bind();
    /// Stretches it, top row first, over a frame buffer of that size.
    void copyTo(GLuint framebuffer, Size size);
    /// Ends the frame, and leaves its picture in the window's frame buffer.
    void finish();

private:
    struct OffScreen {
        GlObject framebuffer;
        std::unique_ptr<Renderbuffer> colour, depth;
    };

    Size windowSize() const;
    bool fitsWindow() const { return samples_ == 0 && windowSize() == size_; }
    std::optional<OffScreen> makeOffScreen(int samples, bool withDepth) const;
    void blit(GLuint framebuffer, Size size, bool bottomUp, GLenum filter);

    Context& context_;
    SDL_Window* window_;
    std::optional<Size> fixedWindowSize_; ///< for a video driver whose frame buffers do not follow their windows
    Size size_;
    int samples_ = 0;
    bool inFrame_ = false; ///< the picture does not move between window and off screen in the middle of a frame
    std::optional<OffScreen> offScreen_, resolved_;
};

} // namespace vek::gpu
