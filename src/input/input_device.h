#pragma once

namespace vek {

/// A row of numbered inputs, each with a value from 0 to 1, that controller buttons can be bound to.
class InputDevice {
public:
    virtual ~InputDevice() = default;

    /// Reads the device; once for each frame.
    virtual void update() = 0;
    virtual int inputCount() const = 0;
    virtual float value(int input) const = 0;

    bool isPressed(int input) const { return value(input) >= pressThreshold_; }
    void setPressThreshold(float threshold) { pressThreshold_ = threshold; }

private:
    float pressThreshold_ = 0.4f;
};

} // namespace vek
