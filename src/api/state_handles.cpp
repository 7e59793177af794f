#include "api/state_handles.h"

#include <unordered_map>

namespace vek::api {

namespace {

/// A handle is its object's id, which is never used again.
std::unordered_map<uintptr_t, Watch<NumberedObject>> objectsById;
uintptr_t highestHandle = 0;
size_t nextSweep = 0;

/// By the address of their userdata. Were they inside it, a script could cheat them of their destructor.
std::unordered_map<const void*, StateRecord> recordCopies;

void remember(NumberedObject& object) {
    if (objectsById.size() > nextSweep) {
        std::erase_if(objectsById, [](const auto& entry) { return !entry.second; });
        nextSweep = 2 * objectsById.size();
    }
    objectsById.try_emplace(object.id(), &object);
    highestHandle = std::max(highestHandle, uintptr_t(object.id()));
}

int dropRecordCopy(lua_State* state) {
    recordCopies.erase(lua_touserdata(state, 1));
    return 0;
}

} // namespace

void pushHandle(lua_State* state, NumberedObject* object) {
    if (object) remember(*object);
    lua_pushlightuserdata(state, reinterpret_cast<void*>(uintptr_t(object ? object->id() : 0)));
}

std::optional<NumberedObject*> objectOfHandle(Args args, int index) {
    const auto handle = reinterpret_cast<uintptr_t>(lua_touserdata(args.state(), index));
    if (args.type(index) != LUA_TLIGHTUSERDATA || handle > highestHandle) return std::nullopt;
    const auto found = objectsById.find(handle);
    return found == objectsById.end() ? nullptr : found->second.get();
}

void pushRecordCopy(lua_State* state, const StateRecord& record) {
    const StateRecord copy = record; // the collector may be the end of its holder
    const void* address = lua_newuserdata(state, 0);
    if (luaL_newmetatable(state, "vek.StateRecord")) {
        lua_pushcfunction(state, dropRecordCopy);
        lua_setfield(state, -2, "__gc");
    }
    lua_setmetatable(state, -2);
    recordCopies.insert_or_assign(address, copy);
}

const StateRecord* recordOfCopy(Args args, int index) {
    if (args.type(index) != LUA_TUSERDATA) return nullptr;
    const auto found = recordCopies.find(lua_touserdata(args.state(), index));
    return found == recordCopies.end() ? nullptr : &found->second;
}

} // namespace vek::api
