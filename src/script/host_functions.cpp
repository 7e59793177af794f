/*
 * Gives scripts their functions for events, timers, sandboxes and sockets. Each call finds its
 * host from the Lua state, so the same functions serve every host they are registered with. Where
 * one name covers several kinds of thing, the first argument is a Kind constant that selects the
 * case, and a function returns Declined for arguments that are not its own. Functions that add,
 * free or trigger callbacks hold the HostLock while they work.
 */
#include "script/host_functions.h"

#include "script/hand_offs.h"
#include "script/sandbox.h"
#include "script/script_host.h"

int luaopen_socket_core(lua_State* state);

namespace vek {

namespace {

// The included file has to be a string literal, since it is the whole initialiser.
constexpr std::string_view SocketLuaHalf =
#include <socket_lua.inc>
    ;

ScriptHost& hostOf(Args args) {
    return ScriptHost::of(args.state());
}

int addTimedCallback(Args args) {
    if (args.type(1) != LUA_TSTRING) return Declined;
    const HostLock lock;
    // Turns the script's rate into a period: 20 becomes 0.05.
    hostOf(args).addTimedEvent(std::make_unique<TimedScriptEvent>(1 / args.number(2), args.text(1), args.integer(3)));
    return 0;
}

int addEventCallback(Args args) {
    if (args.type(1) != LUA_TSTRING) return Declined;
    const HostLock lock;
    EventGroup* group = hostOf(args).findGroup(args.text(2));
    // An unknown group declines the call, whereas trigger passes over one without an error.
    if (!group) return Declined;
    group->add(std::make_unique<ScriptEvent>(args.text(1), args.integer(3)));
    return 0;
}

int freeCallbacks(Args args) {
    const HostLock lock;
    // freecb() kills the event that is firing, freecb("x") those of that name and freecb(7) those
    // with id 7. freecb(0) goes through killAll, which only switches events off, so
    // resumeTimedEvents can start the timed ones again.
    if (args.count() == 0) killCurrentEvent();
    else if (!args.isNumber(1)) hostOf(args).killEventsByName(args.text(1));
    else if (args.integer(1) == 0) hostOf(args).killAllEvents();
    else hostOf(args).killEventsWithId(args.integer(1));
    return 0;
}

int pauseTimers(Args args) {
    if (args.count() != 2) return Declined;
    // The flag means run: true resumes and false pauses.
    if (args.flag(1)) hostOf(args).resumeTimedEvents(args.integer(2));
    else hostOf(args).pauseTimedEvents(args.integer(2));
    return 0;
}

int trigger(Args args) {
    // A callback fired here may call trigger or freecb itself; the lock counts its depth per
    // thread, so this does not deadlock.
    const HostLock lock;
    if (EventGroup* group = hostOf(args).findGroup(args.text(1))) group->fire();
    return 0;
}

int newInHost(Args args) {
    ScriptHost& host = hostOf(args);
    switch (args.kind(1)) {
    // Marking the group as the script's own is what lets removeGroupByName remove it later.
    case Kind::Event: host.createGroup(args.text(2), EventGroup::Owner::Script); return 0;
    case Kind::Sandbox:
        // With the kind alone this makes a sandbox and returns its id, or nothing if none was
        // made. With an id it defines a proxy for that sandbox, and an unknown id does nothing.
        if (args.count() == 1) {
            const std::optional<int> id = host.createSandbox();
            return id ? args.results(*id) : 0;
        }
        if (ScriptHost* sandbox = host.sandbox(args.integer(2))) defineSandboxProxy(*sandbox, args.text(3));
        return 0;
    default: return Declined;
    }
}

int freeInHost(Args args) {
    if (args.kind(1) != Kind::Event) return Declined;
    const HostLock lock;
    const std::string_view groupName = args.text(2), eventName = args.text(3);
    // Two arguments remove the whole group; with more, the first event of the given name is killed
    // and the group stays.
    if (args.count() == 2) hostOf(args).removeGroupByName(groupName);
    else if (EventGroup* group = hostOf(args).findGroup(groupName)) group->killEventByName(eventName);
    return 0;
}

int getInHost(Args args) {
    switch (args.kind(1)) {
    case Kind::Time: return args.results(hostOf(args).hostTime());
    case Kind::FrameTime: return args.results(hostOf(args).lastFrameTime());
    default: return Declined;
    }
}

int setInHost(Args args) {
    ScriptHost& host = hostOf(args);
    switch (args.kind(1)) {
    case Kind::Sandbox:
        // Id 0 is the calling host itself, so its text runs without going through runInSandbox.
        if (args.integer(2) == 0) host.runString(args.text(3));
        else if (ScriptHost* sandbox = host.sandbox(args.integer(2))) runInSandbox(*sandbox, args.text(3));
        return 0;
    // Events drop the time they are behind, but the host time keeps its value.
    case Kind::Time: host.resetTimers(); return 0;
    default: return Declined;
    }
}

/// Loads the socket library on the first call, as `require` would.
int openSocket(Args args) {
    lua_State* state = args.state();
    lua_getfield(state, LUA_REGISTRYINDEX, "_LOADED");
    // An absolute index, which stays right while more values are pushed.
    const int loaded = lua_gettop(state);
    lua_getfield(state, loaded, "socket");
    if (lua_isnil(state, -1)) {
        lua_pushcfunction(state, luaopen_socket_core);
        lua_call(state, 0, 1);
        // Stored before the Lua half runs, so that a require of "socket.core" in it finds the
        // module.
        lua_setfield(state, loaded, "socket.core");
        if (luaL_loadbuffer(state, SocketLuaHalf.data(), SocketLuaHalf.size(), "=socket") != 0) lua_error(state);
        lua_call(state, 0, 1);
        // lua_setfield pops its value, so a copy is stored and the module stays on top, as it does
        // when it was already loaded.
        lua_pushvalue(state, -1);
        lua_setfield(state, loaded, "socket");
    }
    lua_pushvalue(state, -1);
    lua_setglobal(state, "socket");
    return 1;
}

} // namespace

void registerHostFunctions(ScriptHost& host) {
    host.defineConstant("time", int(Kind::Time));
    host.defineConstant("ftime", int(Kind::FrameTime));
    host.defineConstant("event", int(Kind::Event));
    host.defineConstant("sandbox", int(Kind::Sandbox));
    host.defineConstant("table", int(Kind::Table));

    // Functions that can return Declined are registered as overloads, the others as plain
    // functions.
    host.registerFunction(freeCallbacks, "freecb");
    host.registerOverload(pauseTimers, "pause");
    host.registerFunction(trigger, "trigger");
    host.registerOverload(newInHost, "new");
    host.registerOverload(freeInHost, "free");
    host.registerOverload(setInHost, "set");
    host.registerOverload(getInHost, "get");
    host.registerOverload(addTimedCallback, "addtimedcb");
    host.registerOverload(addEventCallback, "addeventcb");
    host.registerFunction(openSocket, "opensocket");
}

} // namespace vek
