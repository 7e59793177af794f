#pragma once

#include "base/watch.h"

namespace vek {

class GuiElement;

/// The element that `gui` commands act on. All threads share it.
class CurrentElement {
public:
    static GuiElement* get();
    static void set(GuiElement* element);

    /// For the length of a widget's callback: selects the element, and keeps what other threads select meanwhile out
    /// of this thread's sight. The callback can then count on reading the value of its own widget.
    class [[nodiscard]] Pin {
    public:
        explicit Pin(GuiElement& element);
        Pin(const Pin&) = delete;
        ~Pin() { pinned_ = nullptr; }

    private:
        Watch<GuiElement> element_;
    };

private:
    static inline Watch<GuiElement> shared_;
    static inline thread_local Watch<GuiElement>* pinned_ = nullptr;
};

} // namespace vek
