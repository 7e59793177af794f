/*
 * Reads the selected element from the calling thread's pinned link if there is one, else from the
 * shared link; writes go to both.
 */
#include "gui/current_element.h"

#include "gui/gui_element.h"

namespace vek {

GuiElement* CurrentElement::get() {
    GuiElement* element = (pinned_ ? *pinned_ : shared_).get();
    return element && element->ownerWindow() ? element : nullptr;
}

void CurrentElement::set(GuiElement* element) {
    shared_ = element;
    if (pinned_) *pinned_ = element;
}

CurrentElement::Pin::Pin(GuiElement& element) {
    pinned_ = &element_;
    set(&element);
}

} // namespace vek
