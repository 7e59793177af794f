#pragma once

#include "platform/gpu/states.h"

namespace vek {

/// Remembers which light sits at which of the device's light indices, so that nodes lit alike set their lights once.
/// Lights are known by their id. Each node's lights go into the slots from 0 up, between `beginNode` and `endNode`.
class LightSlots {
public:
    /// Empties all slots and switches their lights off.
    static void reset();
    static void beginNode();
    /// Switches off the lights in the slots that the node did not reach.
    static void endNode();

    /// When the next slot holds this light already, leaves it as it is, moves on, and returns true.
    static bool keep(int lightId);
    /// Puts a light into the next slot and moves on. False when all slots are taken or the device is lost.
    static bool place(int lightId, const gpu::Light& light);

    static void onDeviceLost();
    static void onDeviceReset();
};

} // namespace vek
