// The monitors and their modes. The video system is started by the first call that needs it.
#pragma once

#include "base/vector.h"

#include <cstdint>
#include <vector>

namespace vek {

struct DisplayMode {
    Size size;
    uint32_t format = 0; ///< tells pixel formats apart, and means nothing else
    int refreshRate = 0;

    bool operator==(const DisplayMode&) const = default;
};

/// False when there is no video system, not even one without a screen.
bool startVideo();
/// Ends the video system, after the last window has gone.
void stopVideo();
/// Whether windows are X11 windows.
bool videoUsesX11();

int displayCount();
/// The mode that the display had when the program started. Displays are counted from 0.
DisplayMode desktopMode(int display);
/// In no particular order. Asking can take long, as the system may probe the monitor.
std::vector<DisplayMode> displayModes(int display);

} // namespace vek
