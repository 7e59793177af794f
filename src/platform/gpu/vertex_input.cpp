/*
 * Draws from buffers or from vertices in memory through a single vertex array object. Buffers go
 * through `useVertices` and loose vertices through `stream`; both describe the attributes again
 * only when the source changes, and each resets what the other remembers. Ranges are cut to what
 * the buffers hold before a draw call is made. Quads are streamed in batches that share one index
 * buffer.
 */
#include "platform/gpu/vertex_input.h"

#include <algorithm>

namespace vek::gpu {

namespace {

// 1024 quads have 4096 vertices, so the indices fit in 16 bits.
constexpr size_t QuadsPerDraw = 1024;
constexpr uint16_t QuadCorners[] = {0, 1, 2, 0, 2, 3};

GLenum glMode(Primitive primitive) {
    constexpr GLenum Modes[] = {GL_LINES, GL_TRIANGLES, GL_TRIANGLE_STRIP};
    return Modes[int(primitive)];
}

const void* bufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Points the attributes into the bound vertex buffer.
void describe(const VertexLayout& layout) {
    // Parts that are absent take no room: with a colour and one uv set but no normal, the offsets
    // are 0, 12 and 16 and the stride is 24.
    size_t offset = 0;
    for (GLuint location = 0; location < std::size(Attributes); ++location) {
        const Attribute& attribute = Attributes[location];
        if (!attribute.isIn(layout)) {
            // The vertex array remembers enabled attributes, so one from an earlier layout would
            // still be read from its old buffer.
            glDisableVertexAttribArray(location);
            continue;
        }
        glEnableVertexAttribArray(location);
        // Colour bytes are normalized to 0 to 1, which GL also demands for `GL_BGRA`.
        glVertexAttribPointer(location, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                              layout.stride(), bufferOffset(offset));
        offset += attribute.bytes;
    }
}

/// How many of `count` elements from `first` on lie among the `available` ones.
int countWithin(int first, int count, size_t available) {
    // The tests come before the unsigned subtraction, which would otherwise wrap. From 4 on, 10
    // elements out of 9 become 5.
    if (first < 0 || count <= 0 || size_t(first) >= available) return 0;
    return int(std::min(size_t(count), available - first));
}

std::vector<uint16_t> makeQuadIndices() {
    std::vector<uint16_t> indices;
    for (size_t quad = 0; quad < QuadsPerDraw; ++quad)
        for (const uint16_t corner : QuadCorners) indices.push_back(uint16_t(quad * 4 + corner));
    return indices;
}

} // namespace

VertexInput::VertexInput(Context& context)
    : context_(context), vertexArray_(context, GlObject::Kind::VertexArray), stream_(context, GlObject::Kind::Buffer) {
    // Stays bound, as the attribute and index buffer settings below go to the current vertex
    // array.
    glBindVertexArray(vertexArray_.name());
}

void VertexInput::draw(Primitive primitive, const Geometry& geometry, int first, int count) {
    auto& vertices = static_cast<GlBuffer&>(*geometry.vertices);
    // The division drops an incomplete vertex at the end.
    const size_t vertexCount = vertices.size() / geometry.layout.stride();
    useVertices(vertices, geometry.layout);
    if (auto* indices = static_cast<GlBuffer*>(geometry.indices))
        drawIndexed(primitive, *indices, geometry.indexType, first, count, vertexCount);
    else if (const int drawn = countWithin(first, count, vertexCount)) glDrawArrays(glMode(primitive), first, drawn);
}

void VertexInput::draw(Primitive primitive, std::span<const TexturedVertex> vertices) {
    stream(vertices);
    glDrawArrays(glMode(primitive), 0, GLsizei(vertices.size()));
}

void VertexInput::drawQuads(std::span<const TexturedVertex> vertices) {
    // Filled at the first use and kept for later calls.
    if (quadIndices_.size() == 0) quadIndices_.write(bytesOf(makeQuadIndices()));
    // 2500 quads go out as 1024, 1024 and 452. One to three vertices left over are not drawn.
    while (const size_t quads = std::min(vertices.size() / 4, QuadsPerDraw)) {
        stream(vertices.first(quads * 4));
        drawIndexed(Primitive::Triangles, quadIndices_, IndexType::Bits16, 0, int(quads * std::size(QuadCorners)),
                    quads * 4);
        vertices = vertices.subspan(quads * 4);
    }
}

void VertexInput::drawIndexed(Primitive primitive, GlBuffer& indices, IndexType type, int first, int count,
                              size_t vertices) {
    count = countWithin(first, count, indices.size() / indexBytes(type));
    // Besides the range, the index values matter, as they may point past the vertices. The highest
    // one also bounds the range given to GL; a negative result means that there is nothing to
    // draw.
    const int highest = count ? indices.highestIndex(type, first, count, vertices) : -1;
    if (highest < 0) return;
    // An unchanged buffer must still be bound again when its contents are not uploaded.
    if (indices_ != &indices || !indices.isUploaded()) indices.bind(context_, GL_ELEMENT_ARRAY_BUFFER);
    indices_ = &indices;
    glDrawRangeElements(glMode(primitive), 0, highest, count,
                        type == IndexType::Bits16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                        bufferOffset(first * indexBytes(type)));
}

void VertexInput::useVertices(GlBuffer& vertices, const VertexLayout& layout) {
    if (vertices_ == &vertices && layout_ == layout && vertices.isUploaded()) return;
    vertices.bind(context_, GL_ARRAY_BUFFER);
    describe(layout);
    vertices_ = &vertices;
    layout_ = layout;
    streaming_ = false;
}

void VertexInput::stream(std::span<const TexturedVertex> vertices) {
    if (!streaming_) {
        glBindBuffer(GL_ARRAY_BUFFER, stream_.name());
        describe(TexturedVertex::Layout);
        // Makes the next `useVertices` describe its buffer again, even if it is the one used
        // before streaming.
        vertices_ = nullptr;
        streaming_ = true;
    }
    // Gives the buffer new storage each time, so draws already issued keep their data. The
    // attribute pointers stay valid, since they refer to the buffer and not to its storage.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
}

} // namespace vek::gpu
