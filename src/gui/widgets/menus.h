// What the menu button and the menu bar share.
#pragma once

#include <FL/Fl_Menu_.H>

#include <string_view>

namespace vek {

/// Adds an item without a shortcut key, and returns its index. A slash in the path separates the levels, and a path
/// that is already there changes that item. The flags are the toolkit's, and may be anything.
int addMenuItem(Fl_Menu_& menu, std::string_view path, Fl_Callback* callback, void* data, int flags);

/// Opens the menu over its widget, returns when the user has closed it, and runs the callback of the chosen item.
/// Scripts may add items meanwhile; those appear the next time.
void pullDown(Fl_Menu_& menu, const Fl_Menu_Item* initial, bool isBar);

/// Closes the open menu, if there is one, as the escape key does.
void dismissMenu();

} // namespace vek
