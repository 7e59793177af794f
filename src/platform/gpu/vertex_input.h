#pragma once

#include "platform/gpu/gl_buffer.h"

namespace vek::gpu {

/// A part of a vertex. Its index in `Attributes` is its location in every program.
struct Attribute {
    const char* name;
    GLint components;
    GLenum type;
    int bytes;
    bool (*isIn)(const VertexLayout& layout);
};

inline constexpr Attribute Attributes[] = {
    {"a_POSITION0", 3, GL_FLOAT, 12, [](const VertexLayout&) { return true; }},
    {"a_NORMAL0", 3, GL_FLOAT, 12, [](const VertexLayout& layout) { return layout.normal; }},
    {"a_COLOR0", GL_BGRA, GL_UNSIGNED_BYTE, 4, [](const VertexLayout& layout) { return layout.colour; }},
    {"a_TEXCOORD0", 2, GL_FLOAT, 8, [](const VertexLayout& layout) { return layout.uvSets > 0; }},
    {"a_TEXCOORD1", 2, GL_FLOAT, 8, [](const VertexLayout& layout) { return layout.uvSets > 1; }},
};

/// Feeds vertices and indices to the current program. Nothing outside a buffer is ever drawn.
class VertexInput {
public:
    explicit VertexInput(Context& context);

    void draw(Primitive primitive, const Geometry& geometry, int first, int count);
    void draw(Primitive primitive, std::span<const TexturedVertex> vertices);
    void drawQuads(std::span<const TexturedVertex> vertices);

private:
    void drawIndexed(Primitive primitive, GlBuffer& indices, IndexType type, int first, int count, size_t vertices);
    void useVertices(GlBuffer& vertices, const VertexLayout& layout);
    void stream(std::span<const TexturedVertex> vertices);

    Context& context_;
    GlObject vertexArray_, stream_;
    GlBuffer quadIndices_;
    bool streaming_ = false;
    Watch<GlBuffer> vertices_, indices_;
    VertexLayout layout_;
};

} // namespace vek::gpu
