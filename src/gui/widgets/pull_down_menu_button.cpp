#include "gui/widgets/pull_down_menu_button.h"

#include "gui/widgets/menus.h"

#include <FL/Fl.H>

namespace vek {

int PullDownMenuButton::handle(int event) {
    if (!menu()) return 0;
    const bool opens = event == FL_PUSH || (event == FL_SHORTCUT && Fl_Widget::test_shortcut());
    if (!opens) return Fl_Menu_Button::handle(event);
    pullDown(*this, mvalue(), false);
    return 1;
}

} // namespace vek
