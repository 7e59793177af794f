#pragma once

#include "base/matrix.h"
#include "world/particle.h"

#include <span>

namespace vek {

class Material;
class RenderDevice;

/// While one exists, the device is set up to draw particles as quads that face the camera.
class Billboards {
public:
    explicit Billboards(RenderDevice& device);
    Billboards(const Billboards&) = delete;
    ~Billboards();

    /// From world space to the space in which x and y span the camera's image plane.
    const Matrix4& transform() const { return transform_; }
    void draw(std::span<const Particle> particles, Material& material) const;

private:
    RenderDevice& device_;
    Matrix4 transform_;
};

} // namespace vek
