#include "app/main_window.h"

#include "base/fatal.h"
#include "platform/dialogs.h"
#include "script/interpreter_lock.h"

#include <cstdlib>

namespace vek {

namespace {

/// Only the first failure of the device is shown.
void reportDeviceError(const char* text) {
    static bool reported = false;
    if (std::exchange(reported, true)) return;
    fatalMessage("%s", text);
    const InterpreterLock::Dropped dropped;
    showMessageBox(BoxKind::Warning, "Is DirectX9 Installed?",
                   "Please make sure you have DirectX9 and the latest drivers for your videocard installed!");
}

/// For an error in a callback, which ends the process without the orderly shut-down.
void restoreDesktop() {
    if (AppWindow* window = AppWindow::current()) window->leaveFullscreen();
}

} // namespace

void MainWindow::create(const std::string& title, const CommandLine& commandLine) {
    if (commandLine.screenSaver != ScreenSaverMode::None) becomeScreenSaver(commandLine);
    window_ = AppWindow::create(title, style_, bounds_);
    if (!window_) return;
    std::at_quick_exit(restoreDesktop);
    if (commandLine.screenSaver == ScreenSaverMode::Preview) window_->setParent(commandLine.previewParent);
    updateCursor();
    if (fullscreen_) setDisplayMode();
}

void MainWindow::becomeScreenSaver(const CommandLine& commandLine) {
    style_.basic = WindowStyle::Popup | WindowStyle::Border | WindowStyle::SysMenu;
    fullscreen_ = false;
    if (commandLine.screenSaver == ScreenSaverMode::Preview) {
        style_.extended = 0;
        bounds_ = {.size = nativeSize(commandLine.previewParent).value_or(bounds_.size)};
    } else {
        cursorShown_ = false;
        bounds_ = {.size = desktopMode(0).size};
    }
}

bool MainWindow::createDevice(std::span<const DeviceHooks> hooks) {
    if (window_) device_ = RenderDevice::create(*window_, deviceSettings(), hooks);
    if (device_) return true;
    reportDeviceError(window_ ? "Could not find any compatible Direct3D devices." : "Could not initialize Direct3D.");
    fatalMessage("Could not create DirectX output device; please install DirectX9 or above from "
                 "the download page of your graphics driver.");
    return false;
}

void MainWindow::show() {
    if (window_) window_->show();
}

void MainWindow::destroy() {
    device_.reset();
    window_.reset();
}

void MainWindow::setMaxMultisampling(int index) {
    if (index >= 0 && index <= HighestMultisamplingIndex) maxMultisampling_ = index;
}

void MainWindow::setResolution(Size size) {
    setBounds({device_ ? Point{} : bounds_.position, size});
}

void MainWindow::setBounds(WindowBounds bounds) {
    const Size oldSize = bounds_.size;
    bounds_ = {bounds.position, AppWindow::possibleSize(bounds.size)};
    if (!device_) return;
    window_->setBounds(bounds_);
    if (fullscreen_ && bounds_.size != oldSize) setDisplayMode();
    onSizeChanged();
}

void MainWindow::setFullscreen(bool fullscreen) {
    if (std::exchange(fullscreen_, fullscreen) != fullscreen && device_) toggleFullscreen();
}

void MainWindow::toggleFullscreen() {
    updateCursor();
    if (fullscreen_) setDisplayMode();
    else window_->leaveFullscreen();
    // The box of a fatal error lets other threads run, and shut-down with them.
    if (!device_ || device_->reset(deviceSettings())) return;
    fullscreen_ = false;
    window_->leaveFullscreen();
    reportDeviceError("Could not reset the Direct3D device.");
}

/// Where the display lacks the mode or refuses it, it stays as it is and the picture is scaled.
void MainWindow::setDisplayMode() {
    if (monitor_ < 1 || monitor_ > displayCount()) return fatalMessage("monitor not found");
    const int display = monitor_ - 1;
    const auto mode = findBestFullscreenMode(displayModes(display), desktopMode(display), bounds_.size);
    if (mode && window_->enterFullscreen(display, mode)) return;
    if (!window_->enterFullscreen(display, std::nullopt)) fatalMessage("setting fullscreen display mode failed");
}

void MainWindow::showCursor(bool shown) {
    cursorShown_ = shown;
    updateCursor();
}

void MainWindow::updateCursor() {
    if (window_) window_->showCursor(cursorShown_.value_or(!fullscreen_));
}

void MainWindow::onSizeChanged() {
    if (device_ && device_->settings().size != deviceSettings().size) device_->reset(deviceSettings());
}

DeviceSettings MainWindow::deviceSettings() const {
    return {!fullscreen_, fullscreen_ ? bounds_.size : window_->clientSize(), maxMultisampling_};
}

Point MainWindow::clientToBackBuffer(Point position) const {
    if (!device_) return position;
    const Size from = window_->clientSize(), to = device_->backBufferSize();
    return {position.x * to.width / from.width, position.y * to.height / from.height};
}

} // namespace vek
