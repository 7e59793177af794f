#include "script/script_host.h"

#include "base/fatal.h"
#include "base/scoped.h"
#include "script/host_functions.h"

#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace vek {

namespace {

constexpr size_t MaxTracebackLength = 511;
constexpr int MaxTracebackLevel = 32;
/// What all scripts together may hold, as much as a program of the engine's kind ever had. Beyond it an allocation
/// fails as Lua expects it to, with its memory error, rather than the system ending the program for want of memory.
constexpr size_t MostScriptBytes = size_t(2) << 30;

std::atomic<size_t> scriptBytes = 0; // every state's blocks, sandboxes' too

/// The Lua thread whose call into the runtime this operating-system thread is serving.
thread_local lua_State* callingState = nullptr;

/// An old size of 0 means that there is no old block, whatever the pointer says.
void* scriptAllocator(void* /*host*/, void* block, size_t oldSize, size_t newSize) {
    if (oldSize == 0) block = nullptr;
    const size_t held = block ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        scriptBytes -= held;
        return nullptr;
    }
    if (newSize > held && scriptBytes + (newSize - held) > MostScriptBytes) return nullptr;
    void* moved = std::realloc(block, newSize);
    if (moved) scriptBytes += newSize - held; // wraps around to a decrease when the block shrinks
    return moved;
}

int scriptPanic(lua_State* state) {
    reportProblem("critical script error: %s", popError(state).c_str());
    std::fflush(nullptr);
    std::quick_exit(EXIT_FAILURE);
}

/// The one place where Lua enters the runtime. Lua would mistake any other exception for one of its errors.
int callNative(lua_State* state, ScriptFunction function) {
    const ScopedValue calling(callingState, state);
    try {
        return function(Args(state));
    } catch (const std::exception& error) {
        // A failed allocation has already been reported, and has asked for the stop.
        if (!quitRequested()) fatalMessage("internal error: %s - %s", error.what(), ScriptHost::traceback().c_str());
        return 0;
    }
}

int callPlain(lua_State* state) {
    const auto function = reinterpret_cast<ScriptFunction>(lua_touserdata(state, lua_upvalueindex(1)));
    return std::max(callNative(state, function), 0);
}

std::string describeCaller(lua_State* state) {
    lua_Debug caller;
    if (!lua_getstack(state, 1, &caller) || !lua_getinfo(state, "Sl", &caller)) return "called from unknown location";
    return format("called from %.900s (line defined at %d, current line %d)", caller.source, caller.linedefined,
                  caller.currentline);
}

int dispatchOverload(Args args) {
    const auto& set = *static_cast<const OverloadSet*>(lua_touserdata(args.state(), lua_upvalueindex(2)));
    for (const ScriptFunction function : set.functions)
        if (const int results = function(args); results != Declined) return results;
    return args.results(describeCaller(args.state()));
}

bool describeLevel(lua_State* state, int level, lua_Debug& info) {
    if (!lua_getstack(state, level, &info) || !lua_getinfo(state, "Snl", &info)) return false;
    if (!info.name) info.name = "?";
    return true;
}

bool isNative(const lua_Debug& info) {
    return equalsIgnoreCase(info.short_src, "[C]");
}

std::string describeStack(lua_State* state) {
    lua_Debug info;
    if (!describeLevel(state, 0, info)) return "?";
    if (!isNative(info)) return format("%s in %s at line %d", info.name, info.short_src, info.linedefined);
    const std::string function = info.name;
    for (int level = 1; level <= MaxTracebackLevel && describeLevel(state, level, info); ++level)
        if (!isNative(info))
            return function + format(" <-- line %d, %s in %s (defined at line %d)", info.currentline, info.name,
                                     info.short_src, info.linedefined);
    return function;
}

} // namespace

ScriptHost::ScriptHost() : state_(lua_newstate(scriptAllocator, this)) {
    if (!state_) throw std::bad_alloc();
    if (!main_) main_ = this;
    lua_atpanic(state_, scriptPanic);
    luaL_openlibs(state_);
    registerHostFunctions(*this);
}

ScriptHost::~ScriptHost() {
    dropWatchers();
    closing_ = true;
    closeSandboxes();
    lua_close(state_);
    state_ = nullptr;
    if (main_ == this) main_ = nullptr;
}

ScriptHost& ScriptHost::of(lua_State* state) {
    void* host = nullptr;
    lua_getallocf(state, &host);
    return *static_cast<ScriptHost*>(host);
}

lua_State* ScriptHost::luaState() const {
    return callingState && &of(callingState) == this ? callingState : state_;
}

void ScriptHost::registerFunction(ScriptFunction function, const char* name) {
    pushFunction(state_, function);
    lua_setglobal(state_, name);
}

void ScriptHost::registerOverload(ScriptFunction function, const char* name) {
    if (this != main_) return;
    for (OverloadSet& set : overloadSets_)
        if (set.isNamed(name)) return set.functions.push_back(function);

    OverloadSet& set = overloadSets_.emplace_back();
    set.setName(name);
    set.functions.push_back(function);
    lua_pushlightuserdata(state_, &set);
    pushFunction(state_, dispatchOverload, 1);
    lua_setglobal(state_, name);
}

void ScriptHost::defineConstant(std::string_view name, int value) {
    std::string global = "c";
    for (const unsigned char c : name) global += char(std::toupper(c));
    pushValue(state_, value);
    lua_setglobal(state_, global.c_str());
}

bool ScriptHost::runString(std::string_view text) {
    lua_State* state = luaState();
    if (luaL_loadstring(state, std::string(text).c_str()) == 0) return callProtected(state, 0);
    reportError(state);
    return false;
}

RunResult ScriptHost::runBuffer(ByteView chunk) {
    lua_State* state = luaState();
    if (luaL_loadbuffer(state, asText(chunk).data(), chunk.size(), nullptr) == 0)
        return callProtected(state, 0) ? RunResult::Ran : RunResult::Failed;
    reportError(state);
    return RunResult::DidNotLoad;
}

void ScriptHost::clearGlobal(const std::string& name) {
    lua_State* state = luaState();
    if (!state || !lua_checkstack(state, 2)) return;
    // A raw store would have to push the name, which can start a collection; so the metatable steps aside instead.
    if (!lua_getmetatable(state, LUA_GLOBALSINDEX)) lua_pushnil(state);
    lua_pushnil(state);
    lua_setmetatable(state, LUA_GLOBALSINDEX);
    lua_pushnil(state);
    lua_setglobal(state, name.c_str());
    lua_setmetatable(state, LUA_GLOBALSINDEX);
}

void ScriptHost::advance(float frameTime) {
    advanceTimers(frameTime);
    for (const auto& child : sandboxes_)
        if (child) child->advance(frameTime); // null once closed
}

std::optional<int> ScriptHost::createSandbox() {
    if (closing_) return std::nullopt;
    sandboxes_.push_back(std::make_unique<ScriptHost>());
    return int(sandboxes_.size());
}

ScriptHost* ScriptHost::sandbox(int id) const {
    return id >= 1 && size_t(id) <= sandboxes_.size() ? sandboxes_[id - 1].get() : nullptr;
}

/// In the order of their ids. Their finalisers may call into this host, which is still whole; a sandbox that is gone
/// no longer takes text, and its id stays unused.
void ScriptHost::closeSandboxes() {
    for (auto& sandbox : sandboxes_) sandbox.reset();
}

std::string ScriptHost::traceback() {
    return callingState ? describeStack(callingState).substr(0, MaxTracebackLength) : "?";
}

void pushFunction(lua_State* state, ScriptFunction function, int upvalues) {
    lua_pushlightuserdata(state, reinterpret_cast<void*>(function));
    lua_insert(state, -1 - upvalues);
    lua_pushcclosure(state, callPlain, 1 + upvalues);
}

LuaThread::LuaThread(ScriptHost& host) : host_(&host) {
    lua_State* creator = host.luaState();
    luaL_checkstack(creator, 2, "new thread");
    state_ = lua_newthread(creator);
    anchor_ = luaL_ref(creator, LUA_REGISTRYINDEX);
}

LuaThread::~LuaThread() {
    if (host_) luaL_unref(state_, LUA_REGISTRYINDEX, anchor_);
}

} // namespace vek
