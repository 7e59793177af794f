#include "platform/native_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <chrono>
#include <mutex>
#include <thread>

namespace vek {
namespace {

/// The connection, held for the length of one operation. Its requests have been carried out when it is let go.
class Connection {
public:
    Connection() : lock_(mutex_) {
        static Display* const shared = (tolerateWindowErrors(), XOpenDisplay(nullptr));
        display_ = shared;
    }
    ~Connection() {
        if (display_) XSync(display_, False);
    }

    operator Display*() const { return display_; }
    Window root() const { return XDefaultRootWindow(display_); }
    Atom atom(const char* name) const { return XInternAtom(display_, name, False); }

    std::optional<XWindowAttributes> attributes(Window window) const {
        XWindowAttributes result;
        if (!display_ || !window || !XGetWindowAttributes(display_, window, &result)) return {};
        return result;
    }

    Window parentOf(Window window) const {
        Window top = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (XQueryTree(display_, window, &top, &parent, &children, &count) && children) XFree(children);
        return parent;
    }

    /// Whether a window manager has taken the window in, which it marks with a property.
    bool isManaged(Window window) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, window, atom("WM_STATE"), 0, 1, False, AnyPropertyType, &type, &format, &count,
                           &remaining, &data);
        const bool managed = count > 0 && *reinterpret_cast<long*>(data) != WithdrawnState;
        if (data) XFree(data);
        return managed;
    }

    void askWindowManager(Window window, const char* request, long first, long second) const {
        XEvent event = {};
        event.xclient = {.type = ClientMessage, .window = window, .message_type = atom(request), .format = 32};
        event.xclient.data.l[0] = first;
        event.xclient.data.l[1] = second;
        XSendEvent(display_, root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }

private:
    static inline std::mutex mutex_;
    std::lock_guard<std::mutex> lock_;
    Display* display_;
};

/// A window manager gives a withdrawn window back to the root in its own time, which would undo an earlier move.
void takeFromWindowManager(const Connection& x, Window window) {
    constexpr int Attempts = 200;
    constexpr std::chrono::milliseconds Pause(5);
    if (!x.isManaged(window)) return;
    XWithdrawWindow(x, window, XDefaultScreen(x));
    for (int i = 0; i < Attempts && (x.isManaged(window) || x.parentOf(window) != x.root()); ++i)
        std::this_thread::sleep_for(Pause);
}

} // namespace

void setNativeParent(NativeWindow window, NativeWindow parent) {
    const Connection x;
    const auto attributes = x.attributes(window);
    if (!attributes || window == parent || (parent && !x.attributes(parent))) return;
    if (!parent && (x.isManaged(window) || x.parentOf(window) == x.root())) return;
    takeFromWindowManager(x, window);
    XReparentWindow(x, window, parent ? parent : x.root(), 0, 0);
    if (attributes->map_state != IsUnmapped) XMapWindow(x, window);
}

void setNativeStyle(NativeWindow window, WindowStyle style) {
    const Connection x;
    if (!x.attributes(window)) return;
    constexpr long DecorationsGiven = 2;
    const std::array<long, 5> hints = {DecorationsGiven, 0, style.hasFrame()};
    const Atom property = x.atom("_MOTIF_WM_HINTS");
    XChangeProperty(x, window, property, property, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints.data()), hints.size());

    const auto setState = [&](const char* state, bool on) {
        x.askWindowManager(window, "_NET_WM_STATE", on, long(x.atom(state)));
    };
    setState("_NET_WM_STATE_ABOVE", style.extended & WindowStyle::Topmost);
    setState("_NET_WM_STATE_SKIP_TASKBAR", style.extended & WindowStyle::Tool);
}

void bringToFront(NativeWindow window) {
    const Connection x;
    if (!x.attributes(window)) return;
    constexpr long FromApplication = 1;
    XRaiseWindow(x, window);
    if (x.isManaged(window)) x.askWindowManager(window, "_NET_ACTIVE_WINDOW", FromApplication, CurrentTime);
    else XSetInputFocus(x, window, RevertToParent, CurrentTime);
}

std::optional<Size> nativeSize(NativeWindow window) {
    const auto attributes = Connection().attributes(window);
    if (!attributes) return {};
    return Size{attributes->width, attributes->height};
}

void tolerateWindowErrors() {
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

} // namespace vek
