/*
 * Connects a script's dialog element to the FLTK widget that it owns. An event goes from the
 * widget's callback through `onWidgetEvent` to the script, and a kind of element may override that
 * step. In the other direction, the setters change the widget and request the redraw, while
 * changes of state go through `refreshLook`, where a kind picks its image.
 */
#include "gui/gui_element.h"

#include "gui/gui_callbacks.h"

#include <FL/Fl_Tooltip.H>
#include <FL/Fl_Window.H>

namespace vek {

GuiElement::GuiElement(std::unique_ptr<Fl_Widget> widget) : widget_(std::move(widget)) {
    listenTo(*widget_);
}

GuiElement::~GuiElement() = default;

void GuiElement::setActive(bool active) {
    if (active) widget_->activate();
    else widget_->deactivate();
    refreshLook();
}

void GuiElement::setLabel(const std::string& text) {
    widget_->copy_label(text.c_str());
    widget_->labeltype(FL_NORMAL_LABEL);
    widget_->align(FL_ALIGN_BOTTOM | FL_ALIGN_TEXT_OVER_IMAGE);
    widget_->labelcolor(FL_WHITE);
    redrawWindow();
}

void GuiElement::setLabelFont(GuiFont font) {
    widget_->labelfont(font.number);
    widget_->labelsize(font.size);
    redrawWindow();
}

void GuiElement::setTooltip(const std::string& text) {
    // Setting the same text again leaves an open tooltip alone. The null test comes first because
    // a string cannot be compared with a null pointer.
    if (widget_->tooltip() && widget_->tooltip() == text) return;
    // A tooltip that is open, or about to open, points into the old text.
    if (widget_->contains(Fl_Tooltip::current())) Fl_Tooltip::exit(widget_.get());
    widget_->copy_tooltip(text.c_str());
}

void GuiElement::enableTooltips(bool enabled) {
    Fl_Tooltip::enable(enabled);
}

void GuiElement::setHovering(bool hovering) {
    if (std::exchange(hovering_, hovering) != hovering) refreshLook();
}

void GuiElement::redraw() {
    widget_->redraw();
    widget_->redraw_label();
}

void GuiElement::showImage(Fl_Image* image) {
    if (!image) return;
    widget_->image(image);
    redraw();
}

void GuiElement::listenTo(Fl_Widget& widget) {
    widget.callback([](Fl_Widget*, void* element) { static_cast<GuiElement*>(element)->onWidgetEvent(); }, this);
}

void GuiElement::onWidgetEvent() {
    guiWidgetCallback(*this);
}

void GuiElement::redrawWindow() {
    // The label lies below the widget's own box, so only the window's redraw wipes out the old
    // text. A widget that is in no window yet has nothing to wipe.
    if (Fl_Window* window = widget_->window()) window->redraw();
}

} // namespace vek
