// What the render device is set up with, and how that is chosen from what the machine offers.
#pragma once

#include "platform/displays.h"
#include "platform/gpu/device.h"

#include <optional>
#include <span>

namespace vek {

/// Index 0 is no multisampling, and index i is i + 1 samples.
constexpr int HighestMultisamplingIndex = 15;

struct DeviceSettings {
    bool windowed = true;
    Size size; ///< of the back buffer
    int maxMultisampling = 0;
};

/// The most samples that the device supports, up to those of the index; 0 for none.
int chooseMultisampling(int maxIndex, const gpu::Capabilities& capabilities);

/// The mode of that size that is most like the desktop's, among those fit for full screen. Nothing when the display is
/// to stay as it is: it has that size already, or no such mode.
std::optional<DisplayMode> findBestFullscreenMode(std::span<const DisplayMode> modes, const DisplayMode& desktop,
                                                  Size size);

} // namespace vek
