/*
 * Moves, styles and queries windows by their ids, mostly after checking through attributesOf that
 * the window exists. A window manager works asynchronously, so a managed window is first withdrawn
 * and its release awaited before it gets another parent. The states of a style, and activation of
 * a managed window, are only requests, sent as messages to the root window.
 */
#include "platform/native_window.h"

#include "base/function_ref.h"
#include "base/text.h"
#include "platform/x_connection.h"

#include <X11/Xutil.h>

#include <array>
#include <chrono>
#include <thread>

namespace vek {
namespace {

// Gives 0 when the query fails, and for the root window, which has no parent.
Window parentOf(const XConnection& x, Window window) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (XQueryTree(x, window, &root, &parent, &children, &count) && children) XFree(children);
    return parent;
}

std::optional<XWindowAttributes> attributesOf(const XConnection& x, Window window) {
    XWindowAttributes attributes;
    if (!x || !window || !XGetWindowAttributes(x, window, &attributes)) return {};
    return attributes;
}

/// Whether a window manager has taken the window in, which it marks with a property.
bool isManaged(const XConnection& x, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(x, window, x.atom("WM_STATE"), 0, 1, False, AnyPropertyType, &type, &format, &count, &remaining,
                       &data);
    // Without the property the count stays 0 and the data is not read. Xlib hands out 32-bit
    // properties as an array of long, whatever the size of long. A manager may also leave the
    // property in place and mark it withdrawn.
    const bool managed = count > 0 && *reinterpret_cast<long*>(data) != WithdrawnState;
    if (data) XFree(data);
    return managed;
}

void askWindowManager(const XConnection& x, Window window, const char* request, long first, long second) {
    XEvent event = {};
    event.xclient = {.type = ClientMessage, .window = window, .message_type = x.atom(request), .format = 32};
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    // The event names the window but goes to the root, where these masks select the window
    // manager.
    XSendEvent(x, x.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

/// A window manager answers in its own time, or not at all.
void waitForWindowManager(FunctionRef<bool()> hasAnswered) {
    // 200 pauses of 5 ms make about one second at most, after which the caller goes on regardless.
    // An answer that is already there costs no pause.
    constexpr int Attempts = 200;
    constexpr std::chrono::milliseconds Pause(5);
    for (int i = 0; i < Attempts && !hasAnswered(); ++i) std::this_thread::sleep_for(Pause);
}

/// The manager gives a withdrawn window back to the root, which would undo an earlier move.
void takeFromWindowManager(const XConnection& x, Window window) {
    if (!isManaged(x, window)) return;
    XWithdrawWindow(x, window, XDefaultScreen(x));
    // Both must hold: the mark can go before the window has left the manager's frame, and a move
    // made in between would be undone.
    waitForWindowManager([&] { return !isManaged(x, window) && parentOf(x, window) == x.root(); });
}

} // namespace

void setNativeParent(NativeWindow window, NativeWindow parent) {
    const XConnection x;
    // Read before the withdrawal, which unmaps the window, so that the last step knows whether to
    // show it again.
    const auto attributes = attributesOf(x, window);
    if (!attributes || window == parent || (parent && !attributesOf(x, parent))) return;
    // Already top-level: a managed window may sit in the manager's frame instead of directly in
    // the root, so either test is enough.
    if (!parent && (isManaged(x, window) || parentOf(x, window) == x.root())) return;
    takeFromWindowManager(x, window);
    XReparentWindow(x, window, parent ? parent : x.root(), 0, 0);
    if (attributes->map_state != IsUnmapped) XMapWindow(x, window);
}

void releaseNativeChildren(NativeWindow window) {
    const XConnection x;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!x || !XQueryTree(x, window, &root, &parent, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) XReparentWindow(x, children[i], root, 0, 0);
    if (children) XFree(children);
}

void waitUntilMapped(NativeWindow window) {
    const XConnection x;
    waitForWindowManager([&] {
        const auto attributes = attributesOf(x, window);
        // A window that has vanished ends the wait too, since it will never be mapped.
        return !attributes || attributes->map_state != IsUnmapped;
    });
}

void setNativeStyle(NativeWindow window, WindowStyle style) {
    const XConnection x;
    if (!attributesOf(x, window)) return;
    constexpr long DecorationsGiven = 2;
    // The first field says that only the third, the decorations, is to be heeded; there 1 means
    // all and 0 none. The elements are long because format 32 requires it.
    const std::array<long, 5> hints = {DecorationsGiven, 0, style.hasFrame()};
    const Atom property = x.atom("_MOTIF_WM_HINTS");
    XChangeProperty(x, window, property, property, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(hints.data()), hints.size());

    const auto setState = [&](const char* state, bool on) {
        // The flag travels as 1 to add the state and 0 to remove it. Being a bool, it turns Tool's
        // 0x80 into 1.
        askWindowManager(x, window, "_NET_WM_STATE", on, long(x.atom(state)));
    };
    setState("_NET_WM_STATE_ABOVE", style.extended & WindowStyle::Topmost);
    setState("_NET_WM_STATE_SKIP_TASKBAR", style.extended & WindowStyle::Tool);
}

void bringToFront(NativeWindow window) {
    const XConnection x;
    if (!attributesOf(x, window)) return;
    constexpr long FromApplication = 1;
    XRaiseWindow(x, window);
    // A window without a manager, such as one inside another window, has nobody to pass the
    // request to, so it takes the focus itself.
    if (isManaged(x, window)) askWindowManager(x, window, "_NET_ACTIVE_WINDOW", FromApplication, CurrentTime);
    else XSetInputFocus(x, window, RevertToParent, CurrentTime);
}

std::optional<Size> nativeSize(NativeWindow window) {
    const auto attributes = attributesOf(XConnection(), window);
    if (!attributes) return {};
    return Size{attributes->width, attributes->height};
}

void setNativeClass(NativeWindow window, std::string name) {
    const XConnection x;
    XClassHint hint = {name.data(), name.data()};
    if (x && window) XSetClassHint(x, window, &hint);
}

bool hasWindowManager() {
    const XConnection x;
    // A window manager that follows the convention owns a selection named after its screen, WM_S0
    // for screen 0.
    return x && XGetSelectionOwner(x, x.atom(format("WM_S%d", XDefaultScreen(x)).c_str()));
}

void ringBell() {
    if (const XConnection x; x) XBell(x, 0);
}

void tolerateWindowErrors() {
    // Xlib's own handler would exit the process. With this one a failed XGetWindowAttributes
    // returns 0, which attributesOf turns into nothing. The handler serves every connection of the
    // process.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

} // namespace vek
