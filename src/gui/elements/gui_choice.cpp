#include "gui/elements/gui_choice.h"

#include "gui/widgets/make_widget.h"
#include "gui/widgets/menus.h"
#include "gui/widgets/pull_down_menu_button.h"

namespace vek {
namespace {

constexpr int TextSize = 12;

} // namespace

GuiChoice::GuiChoice(GuiRect rect) : GuiElement(makeWidget<PullDownMenuButton>(rect)) {
    menu().textsize(TextSize);
    menu().labelsize(TextSize);
    // Picking the item that is already selected calls nothing.
    menu().when(FL_WHEN_RELEASE);
}

void GuiChoice::addItem(const std::string& label) {
    // The ampersand makes the first letter the item's key.
    menu().value(addMenuItem(menu(), "&" + label, nullptr, nullptr, 0));
}

int GuiChoice::selectedItem() const {
    return menu().mvalue() ? menu().value() + 1 : 0;
}

void GuiChoice::select(int item) {
    if (item >= 1 && item <= menu().size() && menu().text(item - 1)) menu().value(item - 1);
}

void GuiChoice::setTextFont(GuiFont font) {
    menu().textfont(font.number);
    menu().textsize(font.size);
}

Fl_Menu_& GuiChoice::menu() const {
    return static_cast<Fl_Menu_&>(widget());
}

} // namespace vek
