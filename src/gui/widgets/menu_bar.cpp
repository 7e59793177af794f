#include "gui/widgets/menu_bar.h"

#include "gui/widgets/menus.h"

namespace vek {

int MenuBar::handle(int event) {
    if (!menu()) return 0;
    const Fl_Menu_Item* initial = event == FL_SHORTCUT ? typedSubmenu() : nullptr;
    if (event != FL_PUSH && !initial) return Fl_Menu_Bar::handle(event);
    pullDown(*this, initial, true);
    return 1;
}

const Fl_Menu_Item* MenuBar::typedSubmenu() const {
    const Fl_Menu_Item* item = menu()->find_shortcut(nullptr, true);
    return item && item->submenu() ? item : nullptr;
}

} // namespace vek
