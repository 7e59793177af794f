#pragma once

namespace vek::gpu {

/// Mishaps for a device to act out, since OpenGL has none of its own to test the recovery with.
///
/// A new device takes them from the environment, as in `VEK_DEVICE_FAULTS=lose=3,wait=2,refuse=1`.
struct Faults {
    int lose = 0;   ///< which `present` from now on finds the device lost, counting from 1
    int wait = 0;   ///< how often `status` then answers `Lost`, before it answers `NotReset`
    int refuse = 0; ///< how many of the next resets are refused
    /// `one-sided-stencil`: the device denies that it can count both sides of a shadow volume at once.
    bool oneSidedStencil = false;

    static Faults fromEnvironment();
};

} // namespace vek::gpu
