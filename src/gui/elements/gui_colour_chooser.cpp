/*
 * Keeps its own copy of the colour beside the chooser's.
 */
#include "gui/elements/gui_colour_chooser.h"

#include "gui/widgets/compact_colour_chooser.h"
#include "gui/widgets/make_widget.h"

namespace vek {

GuiColourChooser::GuiColourChooser(GuiRect rect) : GuiElement(makeWidget<CompactColourChooser>(rect)) {}

void GuiColourChooser::setColour(Colour colour) {
    // The copy is not clamped: a red of 1.5 reads back as 1.5 until the next widget event, though
    // the chooser gets 1.
    colour_ = colour;
    chooser().rgb(clampToUnit(colour.r), clampToUnit(colour.g), clampToUnit(colour.b));
}

void GuiColourChooser::onWidgetEvent() {
    // Copied before the base handler, so that the callback sees it.
    colour_ = {float(chooser().r()), float(chooser().g()), float(chooser().b())};
    GuiElement::onWidgetEvent();
}

CompactColourChooser& GuiColourChooser::chooser() const {
    return static_cast<CompactColourChooser&>(widget());
}

} // namespace vek
