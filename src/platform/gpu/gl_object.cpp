/*
 * Creates and deletes OpenGL objects of eight kinds behind one movable owner. The context is
 * entered before an object is made or deleted, because OpenGL calls act on whichever context is
 * current. An owner without a context counts as empty, and deleting it makes no OpenGL call.
 */
#include "platform/gpu/gl_object.h"

#include <utility>

namespace vek::gpu {

GlObject::GlObject(Context& context, Kind kind) : context_(&context), kind_(kind) {
    context.enter();
    switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
    case Kind::Program: name_ = glCreateProgram(); break;
    case Kind::Query: glGenQueries(1, &name_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
    case Kind::Sampler: glGenSamplers(1, &name_); break;
    case Kind::Texture: glGenTextures(1, &name_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
    }
}

// Frees what this one held before taking over the other, which is left empty so that the name is
// not deleted twice. The move constructor comes through here too, with no context yet, so
// destroy() returns at once.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    destroy();
    context_ = std::exchange(other.context_, nullptr);
    kind_ = other.kind_;
    name_ = std::exchange(other.name_, 0);
    return *this;
}

bool GlObject::enter() const {
    if (context_) context_->enter();
    return bool(context_);
}

// Leaves the fields as they were, so a second call would delete the name again. It suits the
// destructor and the assignment, which overwrites them.
void GlObject::destroy() {
    if (!enter()) return;
    switch (kind_) {
    case Kind::Buffer: return glDeleteBuffers(1, &name_);
    case Kind::Framebuffer: return glDeleteFramebuffers(1, &name_);
    case Kind::Program: return glDeleteProgram(name_);
    case Kind::Query: return glDeleteQueries(1, &name_);
    case Kind::Renderbuffer: return glDeleteRenderbuffers(1, &name_);
    case Kind::Sampler: return glDeleteSamplers(1, &name_);
    case Kind::Texture: return glDeleteTextures(1, &name_);
    case Kind::VertexArray: return glDeleteVertexArrays(1, &name_);
    }
}

// The context must be current before the call, since the error flag is read ahead of `allocate`.
// GlTexture::create has that from constructing its object.
bool succeeds(FunctionRef<void()> allocate) {
    glGetError(); // what an earlier call left behind is not this one's failure
    allocate();
    return glGetError() == GL_NO_ERROR;
}

} // namespace vek::gpu
