/*
 * Lends out one display connection, opened on first use, under a mutex that a thread must not take
 * twice.
 */
#include "platform/x_connection.h"

#include "platform/native_window.h"

namespace vek {
namespace {

std::mutex connectionMutex;

Display* sharedDisplay() {
    static Display* const display = [] {
        tolerateWindowErrors();
        return XOpenDisplay(nullptr);
    }();
    return display;
}

} // namespace

XConnection::XConnection() : lock_(connectionMutex), display_(sharedDisplay()) {}

XConnection::~XConnection() {
    // With 41 processed last and 42 next, nothing is outstanding and the round trip is spared.
    if (display_ && XLastKnownRequestProcessed(display_) + 1 != XNextRequest(display_)) XSync(display_, False);
}

} // namespace vek
