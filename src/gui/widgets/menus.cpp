#include "gui/widgets/menus.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace vek {
namespace {

/// The toolkit takes a path apart in a buffer of 1,024 bytes, and does not check.
constexpr size_t LongestPath = 1023;

std::span<const Fl_Menu_Item> itemsOf(const Fl_Menu_& menu) {
    return {menu.menu(), size_t(menu.size())};
}

} // namespace

int addMenuItem(Fl_Menu_& menu, std::string_view path, Fl_Callback* callback, void* data, int flags) {
    const std::string text(path.substr(0, LongestPath));
    flags &= ~FL_SUBMENU_POINTER; // the toolkit would take `data` for an address
    const int sizeBefore = menu.size();
    const int index = menu.add(text.c_str(), 0, callback, data, flags & ~FL_SUBMENU);
    // Only a new item can become a submenu: an old one has no end mark after it.
    if (!(flags & FL_SUBMENU) || menu.size() == sizeBefore) return index;
    menu.remove(index);
    return menu.add(text.c_str(), 0, callback, data, flags);
}

void pullDown(Fl_Menu_& menu, const Fl_Menu_Item* initial, bool isBar) {
    // Adding an item moves the others, so the user picks from a copy. Their texts stay, and identify them.
    const std::vector shown(itemsOf(menu).begin(), itemsOf(menu).end());
    if (initial) initial = &shown[initial - menu.menu()];
    const Fl_Menu_Item* chosen =
        shown.front().pulldown(menu.x(), menu.y(), menu.w(), menu.h(), initial, &menu, nullptr, isBar);
    menu.redraw();
    if (chosen && chosen->text) menu.picked(&*std::ranges::find(itemsOf(menu), chosen->text, &Fl_Menu_Item::text));
}

void dismissMenu() {
    if (!Fl::grab()) return;
    Fl::e_keysym = FL_Escape;
    Fl::grab()->handle(FL_KEYBOARD);
}

} // namespace vek
