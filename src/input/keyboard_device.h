#pragma once

#include "input/input_device.h"
#include "input/input_state.h"

namespace vek {

/// Its inputs are the scan codes. It keeps them in the key array that scripts read.
class KeyboardDevice : public InputDevice {
public:
    void update() override { inputState.keys = readKeyboard(); }
    int inputCount() const override { return KeyCount; }
    float value(int input) const override { return inputState.keys[input]; }
};

} // namespace vek
