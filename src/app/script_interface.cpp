#include "app/script_interface.h"

#include "api/data_api.h"
#include "api/draw_api.h"
#include "api/gui_api.h"
#include "api/media_api.h"
#include "api/net_api.h"
#include "api/text_api.h"
#include "app/system_api.h"
#include "script/game_object.h"

namespace vek {

void registerBootInterface(ScriptHost& host) {
    host.registerFunction(api::doNothing, "log");
    host.registerFunction(api::fail, "fail");
    host.registerFunction(api::msg, "msg");
    host.registerFunction(api::data, "data");
    host.registerFunction(api::exit, "exit");
    host.registerOverload(api::newThread, "new");
    host.registerFunction(api::call, "call");
}

void registerGameInterface(ScriptHost& host) {
    host.registerFunction(api::doNothing, "log");
    host.registerFunction(api::fail, "fail");
    host.registerFunction(api::msg, "msg");
    host.registerFunction(api::run, "run");
    host.registerFunction(api::net, "net");
    host.registerFunction(api::stream, "stream");
    host.registerFunction(api::play, "play");
    host.registerFunction(api::music, "music");
    host.registerFunction(api::fade, "fade");
    host.registerFunction(api::draw, "draw");
    host.registerFunction(api::text, "text");
    host.registerFunction(api::tick, "tick");
    host.registerFunction(api::data, "data");
    host.registerOverload(api::new2D, "new");
    host.registerFunction(api::doNothing, "edit");
    host.registerFunction(api::doNothing, "inspect");
    registerGameObjectClass(host);
    host.registerFunction(api::gui, "gui");
}

void registerWindowApi(ScriptHost& host) {
    host.registerFunction(api::dir, "dir");
    host.registerFunction(api::call, "call");
    host.registerFunction(api::chdir, "chdir");
    host.registerFunction(api::getcwd, "getcwd");
    host.registerFunction(api::sleep, "sleep");
    host.registerFunction(api::exit, "exit");
    host.registerOverload(api::newThread, "new");
}

} // namespace vek
