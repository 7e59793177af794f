#pragma once

#include "input/input_device.h"

namespace vek {

/// It has no inputs to bind: it only keeps the buttons and the movement that scripts read up to date.
class MouseDevice : public InputDevice {
public:
    MouseDevice();

    void update() override;
    int inputCount() const override { return 0; }
    float value(int) const override { return 0; }

private:
    bool firstUpdate_ = true;
};

} // namespace vek
