/*
 * Adds menu items that each carry a pointer to a function name, which is run or queued when the
 * item is picked.
 */
#include "gui/elements/gui_menu.h"

#include "gui/gui_callbacks.h"
#include "gui/widgets/make_widget.h"
#include "gui/widgets/menu_bar.h"
#include "gui/widgets/menus.h"

namespace vek {
namespace {

void guiMenuItemCallback(Fl_Widget* bar, void* function) {
    // The element can lose its window while its menu is open; the pick is then dropped.
    const bool deletedWhileOpen = !static_cast<GuiElement*>(bar->user_data())->ownerWindow();
    if (!deletedWhileOpen) guiFunctionCallback(*static_cast<std::string*>(function));
}

} // namespace

GuiMenu::GuiMenu(GuiRect rect) : GuiElement(makeWidget<MenuBar>(rect)) {}

void GuiMenu::addItem(std::string_view path, std::string_view function, int flags) {
    // A deque keeps its elements in place as it grows at the end, so the pointers in earlier items
    // stay good.
    addMenuItem(menu(), path, guiMenuItemCallback, &functions_.emplace_back(function), flags);
    redraw();
}

void GuiMenu::setColours(Colour background, Colour text) {
    menu().color(toolkitColour(background));
    menu().textcolor(toolkitColour(text));
    redraw();
}

Fl_Menu_& GuiMenu::menu() const {
    return static_cast<Fl_Menu_&>(widget());
}

} // namespace vek
