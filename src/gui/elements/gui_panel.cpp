/*
 * Moves the widgets of other elements in and out of a toolkit group, which alone records what the
 * panel holds; children() reads the elements back from it.
 */
#include "gui/elements/gui_panel.h"

#include "gui/toolkit_image.h"
#include "gui/widgets/make_widget.h"
#include "render/render_texture.h"

#include <FL/Fl_Scroll.H>

#include <span>

namespace vek {

GuiPanel::GuiPanel(GuiRect rect, const Image* background) : GuiElement(makeWidget<Fl_Scroll>(rect)) {
    group().type(Fl_Scroll::VERTICAL);
    if (background) addBackdrop(group(), rect, toolkitImage(background));
}

GuiPanel::GuiPanel(GuiPoint position, RenderTexture& texture)
    : GuiElement(makeWidget<Fl_Group>({position, texture.size()})) {
    addBackdrop(group(), {position, texture.size()}, &openLivePreview(texture, *this));
}

void GuiPanel::setHolds(GuiElement& element, bool holds) {
    Fl_Widget& child = element.widget();
    // Refuses the panel itself and whatever encloses it, as a group inside its own child would
    // form a loop.
    if (child.contains(&group())) return;
    // Places are given as if nothing were scrolled.
    if (auto* scroll = dynamic_cast<Fl_Scroll*>(&group())) scroll->scroll_to(0, 0);

    element.redraw(); // the place that it leaves
    if (holds) group().add(child);
    else group().remove(child);
    // Makes the toolkit forget the remembered layout, so that a later resize starts from the
    // present children.
    group().init_sizes();
    redraw();
}

std::vector<GuiElement*> GuiPanel::children() const {
    std::vector<GuiElement*> elements;
    // Children without an element, such as the scrollbars of Fl_Scroll, have null user data and
    // are skipped.
    for (const Fl_Widget* child : std::span(group().array(), group().children()))
        if (child->user_data()) elements.push_back(static_cast<GuiElement*>(child->user_data()));
    return elements;
}

void GuiPanel::resize(Size size) {
    // Marks the old area, and the call below the new one, so that shrinking leaves no remains.
    redraw();
    group().size(size.width, size.height);
    redraw();
}

Fl_Group& GuiPanel::group() const {
    return static_cast<Fl_Group&>(widget());
}

} // namespace vek
