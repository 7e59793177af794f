#include "app/window_api.h"

#include "api/codes.h"
#include "app/application.h"
#include "app/system_api.h"

#include <cstring>

namespace vek::api {

namespace {

MainWindow& window() {
    return Application::instance().window();
}

Point pointAt(Args args, int first) {
    return {args.integer(first), args.integer(first + 1)};
}

Size sizeAt(Args args, int first) {
    return {args.integer(first), args.integer(first + 1)};
}

} // namespace

int postpone(Args args) {
    if (args.flag(1)) Application::instance().postponeWindow();
    else Application::instance().createWindow();
    return 0;
}

int setCaption(Args args) {
    Application::instance().setName(args.text(1));
    if (AppWindow* created = AppWindow::current()) created->setTitle(Application::instance().name());
    return 0;
}

int setResolution(Args args) {
    window().setResolution(sizeAt(args, 1));
    return 0;
}

int setFullscreen(Args args) {
    window().setFullscreen(args.flag(1));
    return 0;
}

int setMonitor(Args args) {
    window().setMonitor(args.integer(1));
    return 0;
}

int getMonitorCount(Args args) {
    return args.results(displayCount());
}

int setMaxMultisampling(Args args) {
    window().setMaxMultisampling(args.integer(1));
    return 0;
}

int showCursor(Args args) {
    window().showCursor(args.flag(1));
    return 0;
}

int setWindow(Args args) {
    RenderDevice* device = RenderDevice::current();
    if (!device) return 0;
    const WindowBounds bounds = {pointAt(args, 1), AppWindow::possibleSize(sizeAt(args, 3))};
    device->setConfiguredSize(bounds.size);
    window().setBounds(bounds);
    return tick(args);
}

int setWindowPosition(Args args) {
    window().setPosition(pointAt(args, 1));
    return 0;
}

int setWindowStyle(Args args) {
    window().setStyle({.extended = args.bits(1), .basic = args.bits(2)});
    return 0;
}

int getWindowSize(Args args) {
    if (args.code<WindowCode>(1) != WindowCode::Size) return Declined;
    const RenderDevice* device = RenderDevice::current();
    const Size size = device ? device->configuredSize() : desktopMode(0).size;
    return args.results(size.width, size.height);
}

/// The id is the first word of the userdata's block. One without such a word, light userdata included, is no window.
int setParentWindow(Args args) {
    if (args.code<WindowCode>(1) != WindowCode::Parent || !args.isUserdata(2)) return Declined;
    uint32_t parent = 0;
    if (lua_objlen(args.state(), 2) >= sizeof parent)
        std::memcpy(&parent, lua_touserdata(args.state(), 2), sizeof parent);
    if (AppWindow* created = AppWindow::current()) created->setParent(parent);
    return 0;
}

} // namespace vek::api
