#pragma once

#include "platform/gpu/device.h"

namespace vek {

/// Vertices and indices as the device draws them. They need no device to be set, and survive a reset.
class IndexedGeometry {
public:
    void setVertices(ByteView vertices, gpu::VertexLayout layout);
    /// They are stored in 16 bits where all of them fit.
    void setIndices(std::span<const uint32_t> indices);
    /// `first` and `count` are in indices.
    void draw(gpu::Primitive primitive, int first, int count) const;

private:
    std::unique_ptr<gpu::Buffer> vertices_ = gpu::createBuffer(), indices_ = gpu::createBuffer();
    gpu::VertexLayout layout_;
    gpu::IndexType indexType_ = gpu::IndexType::Bits16;
};

} // namespace vek
