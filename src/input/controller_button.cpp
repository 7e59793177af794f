#include "input/controller_button.h"

#include "script/script_host.h"

#include <algorithm>

namespace vek {

ControllerButton::ControllerButton()
    : pressGroup_(&ScriptHost::main().createGroup("Prsd")), releaseGroup_(&ScriptHost::main().createGroup("Rlsd")) {}

void ControllerButton::unbind(Binding binding) {
    if (const auto found = std::ranges::find(bindings_, binding); found != bindings_.end()) bindings_.erase(found);
}

void ControllerButton::update() {
    float sum = 0;
    size_t held = 0;
    for (const auto& [device, input] : bindings_) {
        sum += device->value(input);
        held += device->isPressed(input);
    }
    value_ = bindings_.empty() ? 0 : sum / float(bindings_.size());

    const bool pressed = needsAllBindings_ ? held == bindings_.size() : held > 0;
    if (std::exchange(pressed_, pressed) != pressed) (pressed ? pressGroup_ : releaseGroup_)->fire();
}

} // namespace vek
