#pragma once

#include "base/colour.h"
#include "base/vector.h"

namespace vek::gpu {

/// What a vertex holds. The parts follow the position in this order, without padding.
struct VertexLayout {
    bool normal = false;
    bool colour = false; ///< one `Argb`
    int uvSets = 0;      ///< 0 to 2

    constexpr int stride() const { return 12 + (normal ? 12 : 0) + (colour ? 4 : 0) + uvSets * 8; }
    bool operator==(const VertexLayout&) const = default;
};

/// The vertex of 2D batches, particles, trails and text.
struct TexturedVertex {
    static constexpr VertexLayout Layout = {.normal = true, .colour = true, .uvSets = 1};

    Vector3 position;
    Vector3 normal;
    Argb colour = 0;
    Vector2 uv;
};

} // namespace vek::gpu
