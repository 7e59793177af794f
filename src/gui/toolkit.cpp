#include "gui/toolkit.h"

#include "platform/native_window.h"
#include "platform/x_connection.h"

#include <FL/Fl.H>
#include <FL/x.H>

namespace vek {

ToolkitLock::ToolkitLock() {
    Fl::lock();
}

ToolkitLock::~ToolkitLock() {
    Fl::unlock();
}

ToolkitUnlock::ToolkitUnlock() {
    Fl::unlock();
}

ToolkitUnlock::~ToolkitUnlock() {
    Fl::lock();
}

bool connectToolkit() {
    if (!fl_display && XConnection()) {
        fl_open_display();
        tolerateWindowErrors(); // the toolkit has just installed a handler of its own
    }
    return fl_display != nullptr;
}

void syncToolkit() {
    if (fl_display) XSync(fl_display, False);
}

} // namespace vek
