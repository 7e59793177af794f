#pragma once

#include "platform/gpu/back_buffer.h"
#include "platform/gpu/gl_texture.h"

namespace vek::gpu {

/// Where drawing goes: the back buffer, or one or two textures. A choice reaches OpenGL at the next `bind`.
class RenderTargets {
public:
    RenderTargets(Context& context, SDL_Window* window);

    /// Makes the back buffer anew and the only target. False when there is no room for it.
    bool reset(Size size, int samples);
    void set(GlTexture* colour, Renderbuffer* depth, int cubeFace);
    void setSecond(GlTexture* colour);
    Size viewport() const { return toTexture_ ? textureSize_ : backBuffer_.size(); }

    /// False when the chosen texture is gone.
    bool isUsable() const { return !toTexture_ || colour_; }
    /// Returns whether the surface is another than after the last call.
    bool bind();
    const Surface& surface() const { return surface_; }

    void copyBackBuffer(const GlTexture& target);
    void finishFrame();

private:
    Surface bindTextures(const GlTexture& colour, int face, const GlTexture* second, const Renderbuffer* depth);

    BackBuffer backBuffer_;
    GlObject framebuffer_;
    bool hasClipControl_;
    bool toTexture_ = false;
    Watch<GlTexture> colour_, second_;
    Watch<Renderbuffer> depth_;
    int face_ = 0;
    Size textureSize_;
    bool bound_ = false;
    Surface surface_;
};

} // namespace vek::gpu
