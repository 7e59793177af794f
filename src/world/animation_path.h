#pragma once

#include "base/stream_object.h"

namespace vek {

/// Something that changes over time, given by keys.
class AnimationPath : public NamedStreamObject, public NumberedObject, public RefCounted {
public:
    /// How the values between two keys come about. A file may carry any other number: such a path only takes the
    /// values of its last keys.
    enum class Mode : int32_t { Linear = 1, Cosine = 2, EasedSpline = 3, Spline = 4 };

    /// Works out the duration, once the keys are complete.
    virtual void prepare() = 0;

    Mode mode() const { return mode_; }
    void setMode(Mode mode) { mode_ = mode; }
    bool loops() const { return loops_; }
    void setLoops(bool loops) { loops_ = loops; }
    /// The time of the last key, in seconds.
    float duration() const { return duration_; }
    /// Too short to be worth evaluating.
    bool isInstant() const { return duration_ < 1e-8f; }

protected:
    void setDuration(float duration) { duration_ = duration; }

private:
    Mode mode_ = Mode::EasedSpline;
    bool loops_ = false;
    float duration_ = 0;
};

} // namespace vek
