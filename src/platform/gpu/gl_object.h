#pragma once

#include "platform/gpu/context.h"

#include <epoxy/gl.h>

namespace vek::gpu {

/// Owns an OpenGL object. Once its context is gone it reads as empty.
class GlObject {
public:
    enum class Kind { Buffer, Framebuffer, Program, Query, Renderbuffer, Sampler, Texture, VertexArray };

    GlObject() = default;
    GlObject(Context& context, Kind kind);
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject() { destroy(); }

    explicit operator bool() const { return bool(context_); }
    GLuint name() const { return name_; }
    /// Takes the object's context. False when the object is empty.
    bool enter() const;

private:
    void destroy();

    Watch<Context> context_;
    Kind kind_ = Kind::Buffer;
    GLuint name_ = 0;
};

/// Whether OpenGL accepted the calls that `allocate` makes.
bool succeeds(FunctionRef<void()> allocate);

} // namespace vek::gpu
