#pragma once

#include "platform/gpu/gl_object.h"
#include "platform/gpu/resources.h"

namespace vek::gpu {

/// Storage that is drawn into but never sampled: a depth buffer, or the colours of the back buffer.
class Renderbuffer final : public DepthBuffer {
public:
    /// Null on failure.
    static std::unique_ptr<Renderbuffer> create(Context& context, GLenum format, Size size, int samples = 0);

    explicit Renderbuffer(Context& context) : object_(context, GlObject::Kind::Renderbuffer) {}

    GLuint name() const { return object_.name(); }

private:
    GlObject object_;
};

/// Attaches a buffer, or none, to the frame buffer that is being drawn into.
void attach(GLenum attachment, const Renderbuffer* buffer);

} // namespace vek::gpu
