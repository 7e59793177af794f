/*
 * Places a positioner inside a clipping group and keeps a copy of its position, which is renewed
 * only after the base handler, so the callback can compare old and new.
 */
#include "gui/elements/gui_positioner.h"

#include "gui/widgets/make_widget.h"

#include <FL/Fl_Positioner.H>

namespace vek {

GuiPositioner::GuiPositioner(GuiRect rect, Colour crossHair)
    : GuiElement(makeWidget<Fl_Group>(rect)), positioner_(addWidget<Fl_Positioner>(*widget().as_group(), rect)),
      position_(shownPosition()) {
    widget().as_group()->clip_children(true);
    positioner_.box(FL_NO_BOX);
    positioner_.selection_color(toolkitColour(crossHair));
    // The mouse acts on the inner positioner and not on the group, which is the element's own
    // widget.
    listenTo(positioner_);
}

void GuiPositioner::setPosition(Vector2 position) {
    position_ = position;
    positioner_.value(position.x, position.y);
}

void GuiPositioner::onWidgetEvent() {
    GuiElement::onWidgetEvent();
    position_ = shownPosition();
}

Vector2 GuiPositioner::shownPosition() const {
    return {float(positioner_.xvalue()), float(positioner_.yvalue())};
}

} // namespace vek
