#pragma once

#include "render/render_device.h"

namespace vek {

/// Everything that is told when the device is lost and when it has been reset, in the order in which it is told.
std::span<const DeviceHooks> deviceHooks();

} // namespace vek
