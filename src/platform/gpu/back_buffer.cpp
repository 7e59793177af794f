#include "platform/gpu/back_buffer.h"

#include <SDL.h>
#include <string_view>

namespace vek::gpu {

namespace {

constexpr GLuint WindowFramebuffer = 0;

void copyPicture(GLuint from, Size fromSize, GLuint to, Size toSize, bool turnOver, GLenum filter) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, fromSize.width, fromSize.height, 0, turnOver ? toSize.height : 0, toSize.width,
                      turnOver ? 0 : toSize.height, GL_COLOR_BUFFER_BIT, filter);
}

} // namespace

BackBuffer::BackBuffer(Context& context, SDL_Window* window) : context_(context), window_(window) {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen") return;
    GLint viewport[4] = {}; // that of a new context is its whole frame buffer
    glGetIntegerv(GL_VIEWPORT, viewport);
    fixedWindowSize_ = Size{viewport[2], viewport[3]};
}

Size BackBuffer::windowSize() const {
    Size size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return fixedWindowSize_.value_or(size);
}

std::optional<BackBuffer::OffScreen> BackBuffer::makeOffScreen(int samples, bool withDepth) const {
    OffScreen made{GlObject(context_, GlObject::Kind::Framebuffer),
                   Renderbuffer::create(context_, GL_RGB8, size_, samples),
                   withDepth ? Renderbuffer::create(context_, GL_DEPTH24_STENCIL8, size_, samples) : nullptr};
    if (!made.colour || (withDepth && !made.depth)) return std::nullopt;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, made.framebuffer.name());
    attach(GL_COLOR_ATTACHMENT0, made.colour.get());
    attach(GL_DEPTH_STENCIL_ATTACHMENT, made.depth.get());
    if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return std::nullopt;
    return made;
}

bool BackBuffer::configure(Size size, int samples) {
    size_ = size;
    samples_ = samples;
    inFrame_ = false;
    offScreen_.reset();
    resolved_.reset();
    if (fitsWindow()) return true;
    if (samples && !(resolved_ = makeOffScreen(0, false))) return false;
    offScreen_ = makeOffScreen(samples, true);
    return offScreen_.has_value();
}

Surface BackBuffer::bind() {
    if (!inFrame_ && fitsWindow()) offScreen_.reset();
    else if (!inFrame_ && !offScreen_ && samples_ == 0) offScreen_ = makeOffScreen(0, true);
    inFrame_ = true;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, offScreen_ ? offScreen_->framebuffer.name() : WindowFramebuffer);
    return {.size = size_, .samples = samples_ ? samples_ : 1, .bottomUp = !offScreen_};
}

void BackBuffer::blit(GLuint framebuffer, Size size, bool bottomUp, GLenum filter) {
    GLuint source = offScreen_ ? offScreen_->framebuffer.name() : WindowFramebuffer;
    if (resolved_) {
        copyPicture(source, size_, resolved_->framebuffer.name(), size_, false, GL_NEAREST);
        source = resolved_->framebuffer.name();
    }
    copyPicture(source, size_, framebuffer, size, bottomUp != !offScreen_, filter);
}

void BackBuffer::copyTo(GLuint framebuffer, Size size) {
    blit(framebuffer, size, false, GL_NEAREST);
}

void BackBuffer::finish() {
    inFrame_ = false;
    if (!offScreen_) return;
    const Size window = windowSize();
    // Some drivers look at a window's new size only when the viewport is set.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, WindowFramebuffer);
    glViewport(0, 0, window.width, window.height);
    blit(WindowFramebuffer, window, true, window == size_ ? GL_NEAREST : GL_LINEAR);
}

} // namespace vek::gpu
