#pragma once

#include "platform/displays.h"
#include "platform/native_window.h"

#include <memory>

struct SDL_Window;

namespace vek {

/// Where a window's frame begins on the desktop, and the size inside the frame.
struct WindowBounds {
    Point position;
    Size size;
};

/// The application's one main window. Any thread may use it, one at a time.
class AppWindow {
public:
    /// Null until the window has been created, and again late in shut-down.
    static AppWindow* current() { return current_; }
    /// A window that is not shown yet and that a graphics device can be made for; null on failure.
    static std::unique_ptr<AppWindow> create(const std::string& title, WindowStyle style, WindowBounds bounds);
    /// The nearest size that a window can have.
    static Size possibleSize(Size size);

    explicit AppWindow(SDL_Window* window);
    AppWindow(const AppWindow&) = delete;
    ~AppWindow();

    SDL_Window* handle() const { return window_; }
    /// 0 where there is no X server.
    NativeWindow nativeId() const { return nativeId_; }
    /// What `setParent` was last given.
    NativeWindow parent() const { return parent_; }
    /// With 0 the window becomes a top-level window again.
    void setParent(NativeWindow parent);

    void show();
    void setTitle(const std::string& title);
    void showCursor(bool shown);
    /// In full screen it takes effect on the way back.
    void setBounds(WindowBounds bounds);

    /// Shows the window over the whole of a display, which changes to the mode, or keeps its own without one.
    bool enterFullscreen(int display, const std::optional<DisplayMode>& mode);
    /// Brings back the desktop's mode and the window's frame and bounds.
    void leaveFullscreen();
    bool isFullscreen() const { return windowedBounds_.has_value(); }

    Size clientSize() const;
    bool hasFocus() const;
    bool isMinimised() const;

private:
    Point frameOffset() const;
    WindowBounds bounds() const;
    void moveTo(WindowBounds bounds);
    void awaitFocus();

    static inline AppWindow* current_ = nullptr;

    SDL_Window* window_;
    NativeWindow nativeId_ = 0;
    NativeWindow parent_ = 0;
    std::optional<WindowBounds> windowedBounds_; ///< set while in full screen
};

} // namespace vek
