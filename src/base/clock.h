#pragma once

namespace vek {

/// The application's clock as of the current tick. The frame loop writes it; everything else reads it.
struct FrameClock {
    double time = 0;      ///< seconds since the clock was started
    double frameTime = 0; ///< seconds between the last two readings
    int frameCounter = 1; ///< runs through 0 to 5
    bool paused = false;  ///< the clock stands still and "perframe" does not fire
};

inline FrameClock frameClock;

/// Seconds on a clock that never goes back, from an arbitrary start.
double monotonicSeconds();

} // namespace vek
