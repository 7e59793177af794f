#pragma once

#include "render/render_texture.h"

namespace vek {

/// While this is off, drawing that leaves the back buffer does not renew the screen copy. Passes that a scene render
/// runs by itself switch it off, so that only the frame's end and the targets of scripts renew it.
inline bool screenCopyOn = true;

/// At most one exists. It receives the back buffer's picture whenever drawing leaves the back buffer while
/// `screenCopyOn` is on.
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
