/*
 * Keeps vertex or index data in main memory and copies it to a GL buffer when it is first bound
 * after a write. The copy also lets draws find their highest index without asking GL; a write
 * makes both the upload and that result stale.
 */
#include "platform/gpu/gl_buffer.h"

#include <algorithm>
#include <cstring>

namespace vek::gpu {

namespace {

template <class Index> uint32_t highestOf(const uint8_t* indices, size_t count) {
    Index highest = 0;
    for (size_t i = 0; i < count; ++i) {
        Index index;
        std::memcpy(&index, indices + i * sizeof index, sizeof index);
        highest = std::max(highest, index);
    }
    return highest;
}

} // namespace

std::unique_ptr<Buffer> createBuffer() {
    return std::make_unique<GlBuffer>();
}

void GlBuffer::write(ByteView data) {
    data_.assign(data.begin(), data.end());
    uploaded_ = false;
    scannedAs_.reset();
}

void GlBuffer::bind(Context& context, GLenum target) {
    const bool needsData = !isUploaded(), rewritten = bool(object_);
    if (!object_) object_ = GlObject(context, GlObject::Kind::Buffer);
    glBindBuffer(target, object_.name());
    // Data that replaces an earlier upload is marked as dynamic, since it may well change again.
    if (needsData) glBufferData(target, GLsizeiptr(size()), data_.data(), rewritten ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    uploaded_ = true;
}

uint32_t GlBuffer::scan(IndexType type, size_t first, size_t count) const {
    const uint8_t* indices = data_.data() + first * indexBytes(type);
    return type == IndexType::Bits16 ? highestOf<uint16_t>(indices, count) : highestOf<uint32_t>(indices, count);
}

int GlBuffer::highestIndex(IndexType type, size_t first, size_t count, size_t limit) {
    if (scannedAs_ != type) highest_ = scan(type, 0, size() / indexBytes(type));
    scannedAs_ = type;
    // The cached maximum of the whole buffer settles most calls. Only if it is too high is the
    // range itself read: with a maximum of 900 and a limit of 500, a range that peaks at 300 still
    // passes.
    const uint32_t highest = highest_ < limit ? highest_ : scan(type, first, count);
    return highest < limit ? int(highest) : -1;
}

} // namespace vek::gpu
