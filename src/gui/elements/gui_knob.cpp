/*
 * Forwards to a knob widget, which holds the frames, the value and the sensitivity; no copies are
 * kept here that could fall out of step.
 */
#include "gui/elements/gui_knob.h"

#include "gui/toolkit_image.h"
#include "gui/widgets/knob_widget.h"
#include "gui/widgets/make_widget.h"

namespace vek {

GuiKnob::GuiKnob(GuiRect rect, bool clamped) : GuiElement(makeWidget<KnobWidget>(rect, clamped)) {}

void GuiKnob::addFrames(GuiSkin frames) {
    // The normal strip is passed by reference and so must be there, while the other two go as
    // pointers.
    knob().addFrames(*toolkitImage(frames.normal), toolkitImage(frames.hover), toolkitImage(frames.inactive));
    redraw();
}

float GuiKnob::value() const {
    return knob().turn();
}

void GuiKnob::setValue(float value) {
    knob().setTurn(value);
    redraw();
}

void GuiKnob::setSensitivity(float sensitivity) {
    knob().setSensitivity(sensitivity);
}

void GuiKnob::refreshLook() {
    knob().setHovering(isHovering());
    redraw();
}

KnobWidget& GuiKnob::knob() const {
    return static_cast<KnobWidget&>(widget());
}

} // namespace vek
