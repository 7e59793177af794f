// The parts of `gui`. Each runs under the toolkit's lock and returns its number of results, or `Declined`.
#pragma once

#include "api/gui_args.h"

namespace vek::api {

int createElement(GuiWindow& window, GuiArgs args);
/// Declines a command that is meant for another kind of element.
int commandElement(GuiElement& element, GuiArgs args);

} // namespace vek::api
