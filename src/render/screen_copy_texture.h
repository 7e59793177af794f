#pragma once

#include "render/render_texture.h"

namespace vek {

/// While this is off, drawing that leaves the back buffer for a while does not renew the screen copy. The end of the
/// frame always does.
inline bool screenCopyOn = true;

/// Receives the back buffer's picture whenever drawing leaves the back buffer. There is one at most.
class ScreenCopyTexture : public RenderTexture {
public:
    /// Gives the one that exists a new name and size, or makes it. Either way it becomes the current texture and joins
    /// the current set. Null without a current set or without a device.
    static ScreenCopyTexture* create(std::string_view name, Size size);
    static void copyBackBuffer();

private:
    ScreenCopyTexture() = default;
};

} // namespace vek
