// The devices and the controllers. They exist from the window's creation to shut-down, and their set never changes.
#pragma once

#include "input/virtual_controller.h"

namespace vek {

/// Makes controller 0 for the keyboard and the first joystick, and one more for each further joystick. Appends to
/// the group the "Input" event, which reads the devices and then updates the controllers.
void initInput(EventGroup& onPre);
void shutdownInput();

int controllerCount();
/// Null for an index out of range.
VirtualController* findController(int index);

} // namespace vek
