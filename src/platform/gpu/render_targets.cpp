/*
 * Remembers the chosen targets and binds them late. The setters only clear `bound_`; `bind` then
 * attaches the textures or the back buffer, and does nothing while the choice stands. Whatever
 * disturbs the OpenGL binding has to clear `bound_` too.
 */
#include "platform/gpu/render_targets.h"

namespace vek::gpu {

RenderTargets::RenderTargets(Context& context, SDL_Window* window)
    : backBuffer_(context, window), framebuffer_(context, GlObject::Kind::Framebuffer),
      hasClipControl_(epoxy_has_gl_extension("GL_ARB_clip_control")) {}

bool RenderTargets::reset(Size size, int samples) {
    set(nullptr, nullptr, 0);
    second_ = nullptr;
    // `set` returns early when the back buffer was already the target, so the flag is cleared here
    // as well.
    bound_ = false;
    return backBuffer_.configure(size, samples);
}

void RenderTargets::set(GlTexture* colour, Renderbuffer* depth, int cubeFace) {
    if (!colour && !toTexture_) return;
    // Kept apart from `colour_`, which can become null when the texture is destroyed: `isUsable`
    // then says no, instead of drawing falling through to the back buffer.
    toTexture_ = colour != nullptr;
    colour_ = colour;
    depth_ = depth;
    face_ = cubeFace;
    if (colour) textureSize_ = colour->size();
    bound_ = false;
}

void RenderTargets::setSecond(GlTexture* colour) {
    second_ = colour;
    if (toTexture_) bound_ = false;
}

Surface RenderTargets::bindTextures(const GlTexture& colour, int face, const GlTexture* second,
                                    const Renderbuffer* depth) {
    constexpr GLenum Attachments[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.name());
    colour.attach(Attachments[0], face);
    if (second) second->attach(Attachments[1], 0);
    else attach(Attachments[1], nullptr);
    attach(GL_DEPTH_STENCIL_ATTACHMENT, depth);
    glDrawBuffers(second ? 2 : 1, Attachments);
    return {.size = colour.size(), .hasAlpha = colour.hasAlpha(), .hasSecondTarget = second != nullptr};
}

bool RenderTargets::bind() {
    if (bound_) return false;
    bound_ = true;
    // Dereferences `colour_`, so `isUsable` must hold before this call.
    surface_ = toTexture_ ? bindTextures(*colour_, face_, second_.get(), depth_.get()) : backBuffer_.bind();
    glViewport(0, 0, surface_.size.width, surface_.size.height);
    // Mirroring a window twice changes only who gets a pixel whose centre lies on an edge: with it, the top edge
    // does, as in a texture.
    surface_.mirrored = !surface_.bottomUp || hasClipControl_;
    // For a bottom-up surface the upper-left origin undoes the mirroring in the vertex stage.
    // Depth stays at -w to w, which `main` there produces.
    if (hasClipControl_) glClipControl(surface_.bottomUp ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    return true;
}

void RenderTargets::copyBackBuffer(const GlTexture& target) {
    // Borrows the frame buffer object and changes its attachments, so the next `bind` must attach
    // the targets again.
    bindTextures(target, 0, nullptr, nullptr);
    backBuffer_.copyTo(framebuffer_.name(), target.size());
    bound_ = false;
}

void RenderTargets::finishFrame() {
    backBuffer_.finish();
    bound_ = false;
}

} // namespace vek::gpu
