#pragma once

#include "input/input_device.h"
#include "script/event_group.h"

#include <vector>

namespace vek {

/// One input of one device.
struct Binding {
    const InputDevice* device = nullptr;
    int input = 0;

    bool operator==(const Binding&) const = default;
};

/// Gathers any number of inputs into one value and one pressed state, and tells scripts when that state changes.
class ControllerButton {
public:
    /// Creates the button's own "Prsd" and "Rlsd" groups in the main script host.
    ControllerButton();

    void bind(Binding binding) { bindings_.push_back(binding); }
    /// Removes the first binding that equals this one.
    void unbind(Binding binding);
    /// Whether it takes all bindings to press the button, rather than any. Without bindings it is then always pressed.
    void setNeedsAllBindings(bool all) { needsAllBindings_ = all; }

    /// Reads the bindings, and fires a group when the button has gone down or up.
    void update();
    /// The average of the bindings' values.
    float value() const { return value_; }

    EventGroup& pressGroup() { return *pressGroup_; }
    EventGroup& releaseGroup() { return *releaseGroup_; }

private:
    Ref<EventGroup> pressGroup_, releaseGroup_;
    std::vector<Binding> bindings_;
    float value_ = 0;
    bool pressed_ = false;
    bool needsAllBindings_ = false;
};

} // namespace vek
