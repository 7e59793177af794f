#include "app/script_interface.h"

#include "api/data_api.h"
#include "api/draw_api.h"
#include "api/gui_api.h"
#include "api/input_api.h"
#include "api/media_api.h"
#include "api/net_api.h"
#include "api/text_api.h"
#include "app/system_api.h"
#include "app/window_api.h"
#include "platform/native_window.h"
#include "script/game_object.h"

namespace vek {

namespace {

void registerWindowStyleConstants(ScriptHost& host) {
    constexpr std::pair<const char*, uint32_t> Styles[] = {
        {"POPUP", WindowStyle::Popup},
        {"CHILD", WindowStyle::Child},
        {"BORDER", WindowStyle::Border},
        {"SYSMENU", WindowStyle::SysMenu},
        {"CAPTION", WindowStyle::Caption},
        {"DLGFRAME", WindowStyle::DlgFrame},
        {"THICKFRAME", WindowStyle::ThickFrame},
        {"MAXIMIZEBOX", WindowStyle::MaximizeBox},
        {"MINIMIZEBOX", WindowStyle::MinimizeBox},
        {"EXCLIENTEDGE", WindowStyle::ClientEdge},
        {"EXSTATICEDGE", WindowStyle::StaticEdge},
        {"EXACCEPTFILES", WindowStyle::AcceptFiles},
        {"EXAPPWINDOW", WindowStyle::OnTaskBar},
        {"EXWINDOWEDGE", WindowStyle::WindowEdge},
        {"EXTOPMOST", WindowStyle::Topmost},
        {"EXTOOL", WindowStyle::Tool},
    };
    for (const auto& [name, bits] : Styles) host.defineConstant(name, int(bits));
}

void registerDisplayFunctions(ScriptHost& host) {
    host.registerFunction(api::setCaption, "setcaption");
    host.registerFunction(api::setResolution, "setresolution");
    host.registerFunction(api::setMonitor, "setmonitor");
    host.registerFunction(api::getMonitorCount, "getnummonitors");
    host.registerFunction(api::setFullscreen, "setfullscreen");
}

void registerApplicationSetters(ScriptHost& host) {
    host.registerOverload(api::setNumber, "set");
    host.registerOverload(api::setController, "set");
}

void registerApplicationGetters(ScriptHost& host) {
    host.registerOverload(api::getInput, "get");
    host.registerOverload(api::getNumber, "get");
    host.registerOverload(api::getWindowSize, "get");
}

} // namespace

void registerBootInterface(ScriptHost& host) {
    registerDisplayFunctions(host);
    host.registerFunction(api::setWindowPosition, "setwindowposition");
    host.registerFunction(api::doNothing, "log");
    host.registerFunction(api::fail, "fail");
    host.registerFunction(api::msg, "msg");
    registerApplicationSetters(host);
    host.registerOverload(api::enable, "enable");
    host.registerFunction(api::beep, "beep");
    host.registerFunction(api::data, "data");
    host.registerFunction(api::postpone, "pospone");
    host.registerFunction(api::showCursor, "showcursor");
    host.registerFunction(api::setWindowStyle, "setwindowstyle");
    host.registerFunction(api::setPriority, "setpriority");
    host.registerFunction(api::setMaxMultisampling, "setmaxmultisampling");
    host.registerFunction(api::exit, "exit");
    host.registerOverload(api::newThread, "new");
    host.registerOverload(api::setParentWindow, "set");
    registerApplicationGetters(host);
    host.registerFunction(api::call, "call");
}

void registerGameInterface(ScriptHost& host) {
    registerApplicationSetters(host);
    host.registerOverload(api::freeBinding, "free");
    host.registerFunction(api::doNothing, "log");
    host.registerFunction(api::fail, "fail");
    host.registerFunction(api::msg, "msg");
    host.registerFunction(api::run, "run");
    host.registerFunction(api::beep, "beep");
    host.registerFunction(api::net, "net");
    registerDisplayFunctions(host);
    host.registerFunction(api::stream, "stream");
    host.registerFunction(api::play, "play");
    host.registerFunction(api::music, "music");
    host.registerFunction(api::fade, "fade");
    host.registerFunction(api::draw, "draw");
    host.registerFunction(api::text, "text");
    host.registerFunction(api::postpone, "pospone");
    host.registerFunction(api::tick, "tick");
    host.registerFunction(api::data, "data");
    host.registerOverload(api::new2D, "new");
    host.registerOverload(api::enable, "enable");
    host.registerFunction(api::doNothing, "edit");
    host.registerFunction(api::doNothing, "inspect");
    registerGameObjectClass(host);
    host.registerFunction(api::gui, "gui");
}

void registerWindowApi(ScriptHost& host) {
    host.registerFunction(api::showCursor, "showcursor");
    host.registerFunction(api::dir, "dir");
    host.registerFunction(api::call, "call");
    host.registerFunction(api::chdir, "chdir");
    host.registerFunction(api::getcwd, "getcwd");
    host.registerFunction(api::sleep, "sleep");
    host.registerFunction(api::exit, "exit");
    host.registerFunction(api::movie, "movie");
    host.registerFunction(api::setWindow, "setwindow");
    host.registerFunction(api::setMaxMultisampling, "setmaxmultisampling");
    registerApplicationGetters(host);
    host.registerOverload(api::getController, "get");
    host.registerOverload(api::setParentWindow, "set");
    host.registerOverload(api::newThread, "new");
    host.registerOverload(api::newOnController, "new");
    registerWindowStyleConstants(host);
}

} // namespace vek
