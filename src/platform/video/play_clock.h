#pragma once

#include <limits>
#include <mutex>

namespace vek::video {

/// The position in a piece, in seconds. It runs with real time, and the sound keeps it in step. Any thread may use it.
class PlayClock {
public:
    static constexpr double Unlimited = std::numeric_limits<double>::infinity();

    double now() const;
    bool isRunning() const;
    void setRunning(bool running);
    /// Goes on from `time`, and waits at `limit` for the next call.
    void set(double time, double limit = Unlimited);
    void removeLimit();

private:
    double read() const;
    void restartAt(double time);

    mutable std::mutex mutex_;
    bool running_ = false;
    double time_ = 0, limit_ = Unlimited;
    double since_ = 0; ///< the real time at which the position was `time_`
};

} // namespace vek::video
