/*
 * Wraps a text widget, editable or read-only, and hands it the background that suits the hover
 * state, along with the inactive one.
 */
#include "gui/elements/gui_input.h"

#include "gui/toolkit_image.h"
#include "gui/widgets/make_widget.h"
#include "gui/widgets/skinned_input.h"

namespace vek {
namespace {

constexpr int TextSize = 12;
constexpr int LabelSize = 10;

} // namespace

GuiInput::GuiInput(GuiRect rect, GuiSkin skin, bool editable)
    : GuiElement(editable ? makeWidget<SkinnedInput>(rect) : makeWidget<SkinnedOutput>(rect)),
      normal_(toolkitImage(skin.normal)), hover_(toolkitImage(skin.hover)), inactive_(toolkitImage(skin.inactive)) {
    input().textsize(TextSize);
    input().labelsize(LabelSize);
    // FL_WHEN_CHANGED makes the toolkit call back for each edit, not only when the field is left.
    input().when(FL_WHEN_CHANGED | FL_WHEN_RELEASE);
}

std::string GuiInput::text() const {
    return input().value();
}

void GuiInput::setText(const std::string& text) {
    input().value(text.c_str());
    // Moving the mark to the start selects everything up to the cursor, which value() leaves at
    // the end of an editable field.
    input().mark(0);
    redraw();
}

void GuiInput::setColours(const Colours& colours) {
    input().textcolor(toolkitColour(colours.text));
    input().cursor_color(toolkitColour(colours.cursor));
    input().color(toolkitColour(colours.background), toolkitColour(colours.selection));
    redraw();
}

void GuiInput::setActive(bool active) {
    GuiElement::setActive(active);
    // Comes after the activation, since the toolkit gives no focus to an inactive widget.
    if (active) input().take_focus();
}

void GuiInput::refreshLook() {
    input().setBackground(isHovering() && hover_ ? hover_ : normal_, inactive_);
    redraw();
}

SkinnedInput& GuiInput::input() const {
    return static_cast<SkinnedInput&>(widget());
}

} // namespace vek
