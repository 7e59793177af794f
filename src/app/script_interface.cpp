#include "app/script_interface.h"

#include "api/data_api.h"
#include "api/draw_api.h"
#include "api/gui_api.h"
#include "api/input_api.h"
#include "api/load_api.h"
#include "api/lock_api.h"
#include "api/material_api.h"
#include "api/matrix_api.h"
#include "api/media_api.h"
#include "api/mesh_api.h"
#include "api/mesh_node_api.h"
#include "api/net_api.h"
#include "api/node_api.h"
#include "api/physics_api.h"
#include "api/render_api.h"
#include "api/state_api.h"
#include "api/text_api.h"
#include "api/walk_api.h"
#include "api/world_api.h"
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

void registerStateFunctions(ScriptHost& host) {
    host.registerFunction(api::state, "state");
    host.registerFunction(api::push, "push");
    host.registerFunction(api::pop, "pop");
    host.registerFunction(api::forevery, "forevery");
    host.registerFunction(api::swap, "swap");
    host.registerFunction(api::clear, "clear");
}

void registerMatrixFunctions(ScriptHost& host) {
    host.registerFunction(api::identity, "identity");
    host.registerFunction(api::inverse, "inverse");
    host.registerFunction(api::translate, "translate");
    host.registerFunction(api::transpose, "transpose");
    host.registerFunction(api::rotate, "rotate");
    host.registerFunction(api::lookat, "lookat");
    host.registerFunction(api::scale, "scale");
    host.registerFunction(api::get3, "get3");
    host.registerFunction(api::set3, "set3");
    host.registerFunction(api::doNothing, "matrix");
}

} // namespace

void registerBootInterface(ScriptHost& host) {
    registerDisplayFunctions(host);
    host.registerFunction(api::setCaption, "setcaption");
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
    host.registerOverload(api::get3d, "get");
    host.registerOverload(api::getState, "get");
    host.registerOverload(api::set3d, "set");
    host.registerFunction(api::set3d, "set3d");
    registerApplicationSetters(host);
    host.registerOverload(api::freeBinding, "free");
    host.registerOverload(api::free3d, "free");
    host.registerFunction(api::doNothing, "log");
    host.registerFunction(api::fail, "fail");
    host.registerFunction(api::msg, "msg");
    host.registerFunction(api::run, "run");
    host.registerFunction(api::beep, "beep");
    host.registerFunction(api::net, "net");
    host.registerFunction(api::setCaption, "setcaption");
    registerDisplayFunctions(host);
    host.registerFunction(api::stream, "stream");
    host.registerFunction(api::load, "load");
    registerStateFunctions(host);
    host.registerFunction(api::play, "play");
    host.registerFunction(api::music, "music");
    host.registerFunction(api::render, "render");
    host.registerFunction(api::rendert, "rendert");
    host.registerFunction(api::lock, "lock");
    host.registerFunction(api::unlock, "unlock");
    host.registerFunction(api::anim, "anim");
    host.registerFunction(api::add, "add");
    host.registerFunction(api::kill, "kill");
    host.registerFunction(api::fade, "fade");
    host.registerFunction(api::draw, "draw");
    host.registerFunction(api::text, "text");
    host.registerFunction(api::postpone, "pospone");
    host.registerFunction(api::tick, "tick");
    host.registerFunction(api::data, "data");
    host.registerFunction(api::trail, "trail");
    host.registerOverload(api::new2D, "new");
    host.registerOverload(api::new3d, "new");
    host.registerOverload(api::enable, "enable");
    host.registerOverload(api::copy3d, "copy");
    host.registerFunction(api::doNothing, "edit");
    host.registerFunction(api::doNothing, "inspect");
    registerGameObjectClass(host);
    registerMatrixFunctions(host);
    host.registerFunction(api::getp, "getp");
    host.registerFunction(api::setp, "setp");
    host.registerFunction(api::step, "step");
    host.registerOverload(api::addPhysicsEventCallback, "addeventcb");
    host.registerOverload(api::addVisibleCallback, "addeventcb");
    host.registerOverload(api::addPhysicsTimedCallback, "addtimedcb");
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
