/*
 * Allocates storage for drawing and attaches it to the frame buffer, with an impossible size
 * refused before any object is made.
 */
#include "platform/gpu/renderbuffer.h"

namespace vek::gpu {

std::unique_ptr<Renderbuffer> Renderbuffer::create(Context& context, GLenum format, Size size, int samples) {
    if (!isPossible(size)) return nullptr;
    auto buffer = std::make_unique<Renderbuffer>(context);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer->name());
    const auto allocate = [&] {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    };
    // On failure `buffer` still owns the object and releases it on return.
    return succeeds(allocate) ? std::move(buffer) : nullptr;
}

void attach(GLenum attachment, const Renderbuffer* buffer) {
    // Name 0 detaches what was there.
    glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer ? buffer->name() : 0);
}

} // namespace vek::gpu
