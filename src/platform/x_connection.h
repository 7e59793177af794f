#pragma once

#include <X11/Xlib.h>

#include <mutex>

namespace vek {

/// The program's own connection to the X server, beside those of the toolkits, held for the length of one operation.
/// It reads as null where there is no server. Its requests have been carried out when it is let go.
class XConnection {
public:
    XConnection();
    ~XConnection();

    operator Display*() const { return display_; }
    Window root() const { return XDefaultRootWindow(display_); }
    Atom atom(const char* name) const { return XInternAtom(display_, name, False); }

private:
    std::lock_guard<std::mutex> lock_;
    Display* display_;
};

} // namespace vek
