/*
 * Wraps the one SDL window: creates it hidden, shows it, and takes it in and out of full screen.
 * Callers give the position of the frame's corner but SDL that of the client area, so the border
 * size is taken off when bounds are read and added when the window is moved. The saved windowed
 * bounds double as the full-screen flag, and decide whether new bounds take effect at once or are
 * kept for the return.
 */
#include "platform/window.h"

#include "base/fatal.h"
#include "platform/gpu/device.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <utility>

namespace vek {
namespace {

constexpr const char* WindowClass = "VEK_ZIRO_PALEND";
constexpr int SmallestDraggedSide = 100;
constexpr int FarthestPosition = 32'000;
constexpr int FocusWaitMilliseconds = 100;

Point possiblePosition(Point p) {
    return {std::clamp(p.x, -FarthestPosition, FarthestPosition), std::clamp(p.y, -FarthestPosition, FarthestPosition)};
}

uint32_t creationFlags(WindowStyle style) {
    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (!style.hasFrame()) flags |= SDL_WINDOW_BORDERLESS;
    if (style.isResizable()) flags |= SDL_WINDOW_RESIZABLE;
    if (style.extended & WindowStyle::Topmost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (style.extended & WindowStyle::Tool) flags |= SDL_WINDOW_SKIP_TASKBAR;
    return flags;
}

// SDL compares the version before it fills anything in. On failure the zeroes stay, which stand
// for an unknown system, and `nativeIdOf` then gives 0.
SDL_SysWMinfo systemInfo(SDL_Window* window) {
    SDL_SysWMinfo info = {};
    SDL_VERSION(&info.version);
    SDL_GetWindowWMInfo(window, &info);
    return info;
}

NativeWindow nativeIdOf(SDL_Window* window) {
    const SDL_SysWMinfo system = systemInfo(window);
    return system.subsystem == SDL_SYSWM_X11 ? system.info.x11.window : 0;
}

/// Before it destroys a window, SDL waits to hear that it has left the screen. Of one that has gone with its parent,
/// it would never hear.
void announceUnmapped(SDL_Window* window) {
    const auto x11 = systemInfo(window).info.x11;
    XEvent event = {.xunmap = {.type = UnmapNotify, .display = x11.display, .event = x11.window, .window = x11.window}};
    XPutBackEvent(x11.display, &event);
}

/// On a bare X server nobody answers a request for full screen, and SDL would wait for the answer.
bool isUnmanaged() {
    return videoUsesX11() && !hasWindowManager();
}

// The mode goes first, since real full screen takes whichever mode the window has been given. SDL
// returns 0 for success.
bool changeMode(SDL_Window* window, const DisplayMode& mode) {
    const SDL_DisplayMode wanted = {mode.format, mode.size.width, mode.size.height, mode.refreshRate};
    return SDL_SetWindowDisplayMode(window, &wanted) == 0 &&
           SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
}

} // namespace

std::unique_ptr<AppWindow> AppWindow::create(const std::string& title, WindowStyle style, WindowBounds bounds) {
    SDL_Window* window = nullptr;
    if (startVideo()) {
        const auto [x, y] = possiblePosition(bounds.position);
        const auto [width, height] = possibleSize(bounds.size);
        gpu::setWindowAttributes();
        window = SDL_CreateWindow(title.c_str(), x, y, width, height, creationFlags(style));
    }
    if (window) return std::make_unique<AppWindow>(window);
    reportProblem("cannot create the window: %s", SDL_GetError());
    return nullptr;
}

Size AppWindow::possibleSize(Size size) {
    return {std::clamp(size.width, 1, gpu::MaxTextureSize), std::clamp(size.height, 1, gpu::MaxTextureSize)};
}

AppWindow::AppWindow(SDL_Window* window) : window_(window), nativeId_(nativeIdOf(window)) {
    if (nativeId_) setNativeClass(nativeId_, WindowClass);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); // for the news that the window has been destroyed
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE)
        SDL_SetWindowMinimumSize(window, SmallestDraggedSide, SmallestDraggedSide);
    current_ = this;
}

// A window that the server has no size for is taken to be gone already, and needs its unmapping
// announced before SDL destroys it.
AppWindow::~AppWindow() {
    current_ = nullptr;
    if (nativeId_ && !nativeSize(nativeId_)) announceUnmapped(window_);
    SDL_DestroyWindow(window_);
}

void AppWindow::setParent(NativeWindow parent) {
    parent_ = parent;
    setNativeParent(nativeId_, parent);
}

void AppWindow::show() {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_SHOWN) return;
    SDL_ShowWindow(window_);
    awaitFocus();
}

/// A new window is given the focus a moment after it appears. A first frame before that would see it as lost.
void AppWindow::awaitFocus() {
    // SDL learns of the focus only from events, hence the pump in each round. The wait ends after
    // 100 rounds of about a millisecond, focus or not; a child window is not waited for.
    SDL_PumpEvents();
    if (hasFocus() || parent_ || !videoUsesX11()) return;
    for (int waited = 0; waited < FocusWaitMilliseconds && !hasFocus(); ++waited) {
        SDL_Delay(1);
        SDL_PumpEvents();
    }
}

void AppWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

void AppWindow::showCursor(bool shown) {
    SDL_ShowCursor(shown);
}

void AppWindow::setBounds(WindowBounds bounds) {
    if (isFullscreen()) windowedBounds_ = bounds;
    else moveTo(bounds);
}

Point AppWindow::frameOffset() const {
    Point offset;
    // SDL gives the top border before the left one, so y comes before x.
    SDL_GetWindowBordersSize(window_, &offset.y, &offset.x, nullptr, nullptr);
    return offset;
}

// With a left border of 5 and a top one of 30, a client area at (105, 130) gives the position
// (100, 100).
WindowBounds AppWindow::bounds() const {
    Point client;
    SDL_GetWindowPosition(window_, &client.x, &client.y);
    return {client - frameOffset(), clientSize()};
}

/// Asks only for what differs, since SDL waits a while for each change to show.
void AppWindow::moveTo(WindowBounds target) {
    const Size size = possibleSize(target.size);
    const Point position = possiblePosition(target.position), frame = frameOffset();
    if (size != clientSize()) SDL_SetWindowSize(window_, size.width, size.height);
    if (position != bounds().position) SDL_SetWindowPosition(window_, position.x + frame.x, position.y + frame.y);
}

bool AppWindow::enterFullscreen(int display, const std::optional<DisplayMode>& mode) {
    SDL_Rect area;
    if (SDL_GetDisplayBounds(display, &area) != 0) return false;
    // Going from one full-screen display or mode to another keeps the bounds saved the first time,
    // not those of the full-screen window. From here `isFullscreen` holds, even if a later step
    // fails, until `leaveFullscreen` is called.
    if (!isFullscreen()) windowedBounds_ = bounds();
    SDL_SetWindowFullscreen(window_, 0);

    const bool unmanaged = isUnmanaged();
    // Without a window manager the window covers the display by its mere position and size.
    // Otherwise it only has to be on the right display before SDL is asked for full screen.
    if (unmanaged) moveTo({{area.x, area.y}, mode ? mode->size : desktopMode(display).size});
    else if (SDL_GetWindowDisplayIndex(window_) != display) moveTo({{area.x, area.y}, clientSize()});
    show();
    SDL_DisableScreenSaver();
    // With a single display there is no other for the pointer to stray to.
    SDL_SetWindowMouseGrab(window_, SDL_bool(displayCount() > 1));
    if (mode) return changeMode(window_, *mode);
    // An unmanaged window has been given the display's size already, so that counts as success.
    return unmanaged || SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

void AppWindow::leaveFullscreen() {
    if (!isFullscreen()) return;
    SDL_SetWindowMouseGrab(window_, SDL_FALSE);
    SDL_EnableScreenSaver();
    SDL_SetWindowFullscreen(window_, 0);
    // The saved bounds are emptied before the move starts, so the window counts as windowed by
    // then.
    moveTo(*std::exchange(windowedBounds_, std::nullopt));
}

Size AppWindow::clientSize() const {
    Size size;
    SDL_GetWindowSize(window_, &size.width, &size.height);
    return size;
}

bool AppWindow::hasFocus() const {
    return SDL_GetKeyboardFocus() == window_;
}

// A window that has not been shown yet counts as minimised too.
bool AppWindow::isMinimised() const {
    return SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

} // namespace vek
