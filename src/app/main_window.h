#pragma once

#include "app/command_line.h"
#include "platform/window.h"
#include "render/render_device.h"

namespace vek {

/// What scripts ask of the window, and the window and its render device once they exist. Before that, and after
/// `destroy`, requests are only remembered.
class MainWindow {
public:
    /// Makes the window; it stays hidden unless it is full screen.
    void create(const std::string& title, const CommandLine& commandLine);
    /// A failure, the window's included, is fatal.
    bool createDevice(std::span<const DeviceHooks> hooks);
    void show();
    /// Releases the device, then the window, and brings back the desktop's mode.
    void destroy();

    // These two hold only for a window that is created later.
    void setPosition(Point position) { bounds_.position = position; }
    void setStyle(WindowStyle style) { style_ = style; }

    /// Counted from 1. It holds from the next change to full screen.
    void setMonitor(int monitor) { monitor_ = monitor; }
    /// It holds from the device's next reset. An index out of range is refused.
    void setMaxMultisampling(int index);
    /// Also moves the window to the desktop's corner.
    void setResolution(Size size);
    void setBounds(WindowBounds bounds);
    void setFullscreen(bool fullscreen);
    void showCursor(bool shown);

    /// Lets the back buffer follow the window.
    void onSizeChanged();
    /// The two differ where the picture is scaled to the desktop.
    Point clientToBackBuffer(Point position) const;

private:
    void becomeScreenSaver(const CommandLine& commandLine);
    void setDisplayMode();
    void toggleFullscreen();
    void updateCursor();
    DeviceSettings deviceSettings() const;

    WindowBounds bounds_; ///< its size is the resolution
    WindowStyle style_ = {.basic = WindowStyle::Popup | WindowStyle::Caption | WindowStyle::SysMenu};
    int monitor_ = 1;
    int maxMultisampling_ = 1;
    bool fullscreen_ = false;
    std::optional<bool> cursorShown_; ///< until a script says, the cursor is hidden in full screen only

    std::unique_ptr<AppWindow> window_;
    std::unique_ptr<RenderDevice> device_;
};

} // namespace vek
