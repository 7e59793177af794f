#pragma once

#include "platform/gpu/device.h"

namespace vek::gpu {

/// Makes sphere maps. The six faces are kept from one `resolve` to the next, so they can be renewed one at a time.
/// Like any resource it may be destroyed after its device.
class EnvironmentRenderer {
public:
    /// `size` is the side of a face. Null on failure.
    static std::unique_ptr<EnvironmentRenderer> create(Device& device, int size);

    /// Makes a face (+x, -x, +y, -y, +z, -z) the device's render target, with depth and stencil. It is not cleared.
    void beginFace(int face);
    /// Draws into a render texture what a mirror ball shows to an eye that looks along +z, with +y up.
    /// That texture stays the render target; all states are left as they were.
    void resolve(Texture& sphereMap);

private:
    explicit EnvironmentRenderer(Device& device) : device_(device) {}

    Device& device_;
    std::unique_ptr<Texture> faces_;
    std::unique_ptr<DepthBuffer> depth_;
    std::unique_ptr<Shader> mirrorBall_;
};

} // namespace vek::gpu
