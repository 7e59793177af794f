/*
 * Keeps vertices and indices in two device buffers, and notes the layout and index type at each
 * write, because a draw has to pass them along with the buffers.
 */
#include "render/indexed_geometry.h"

#include "render/render_device.h"

#include <algorithm>

namespace vek {

void IndexedGeometry::setVertices(ByteView vertices, gpu::VertexLayout layout) {
    vertices_->write(vertices);
    layout_ = layout;
}

void IndexedGeometry::setIndices(std::span<const uint32_t> indices) {
    // An index of 65535 still fits; a single 65536 puts the whole buffer into 32 bits. An empty
    // list counts as fitting.
    const bool fit = std::ranges::all_of(indices, [](uint32_t index) { return index <= UINT16_MAX; });
    indexType_ = fit ? gpu::IndexType::Bits16 : gpu::IndexType::Bits32;
    if (fit) indices_->write(bytesOf(std::vector<uint16_t>(indices.begin(), indices.end())));
    else indices_->write(bytesOf(indices));
}

void IndexedGeometry::draw(gpu::Primitive primitive, int first, int count) const {
    RenderDevice* renderer = RenderDevice::current();
    if (renderer && count > 0)
        renderer->device().draw(primitive, {vertices_.get(), layout_, indices_.get(), indexType_}, first, count);
}

} // namespace vek
