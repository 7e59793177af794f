// The Lua side of "GAMEOBJECT": an object is a table whose field "_go" is a userdata that holds the `GameObject`.
#include "script/game_object.h"

namespace vek {

namespace {

constexpr const char* ClassName = "GAMEOBJECT";
constexpr const char* ObjectField = "_go";

/// The reference inside a userdata of the class; null for any other value.
Ref<GameObject>* holderAt(lua_State* state, int index) {
    // lua_getmetatable pushes nothing when it fails, so this early return leaves the stack as it
    // was.
    if (lua_type(state, index) != LUA_TUSERDATA || !lua_getmetatable(state, index)) return nullptr;
    luaL_getmetatable(state, ClassName);
    // Compares identity without running metamethods. Both metatables are popped before the index
    // is used again, so a negative index still points at the same value.
    const bool isOurs = lua_rawequal(state, -1, -2);
    lua_pop(state, 2);
    return isOurs ? static_cast<Ref<GameObject>*>(lua_touserdata(state, index)) : nullptr;
}

/// The object of the table that is argument 1, or null.
Ref<GameObject> objectOfTable(Args args) {
    lua_State* state = args.state();
    if (args.type(1) != LUA_TTABLE) return nullptr;
    lua_pushstring(state, ObjectField);
    // A raw read accepts only the table's own field and runs no __index metamethod.
    lua_rawget(state, 1);
    const Ref<GameObject>* holder = holderAt(state, lua_gettop(state));
    return holder ? *holder : nullptr;
}

Ref<GameObject> checkGameObject(Args args) {
    Ref<GameObject> object = objectOfTable(args);
    // luaL_typerror raises a Lua error and does not return, so callers may use the result without
    // a null check.
    if (!object) luaL_typerror(args.state(), std::max(args.count(), 1), ClassName);
    return object;
}

void setClassMetatable(lua_State* state) {
    luaL_getmetatable(state, ClassName);
    lua_setmetatable(state, -2);
}

/// Argument 1 is the class table.
int newGameObject(Args args) {
    lua_State* state = args.state();
    const Ref<GameObject> object = makeRef<GameObject>();
    if (args.isText(2)) object->setName(args.text(2));
    lua_newtable(state);
    // Lua hands out raw memory and runs no C++ destructor on it, so the reference is constructed
    // in place and collectGameObject has to release it. The metatable with __gc is set only
    // afterwards, so the collector never calls that on unconstructed bytes.
    new (lua_newuserdata(state, sizeof object)) Ref<GameObject>(object);
    setClassMetatable(state);
    lua_setfield(state, -2, ObjectField);
    setClassMetatable(state);
    return 1;
}

int collectGameObject(Args args) {
    Ref<GameObject>* holder = holderAt(args.state(), 1);
    // Emptying the holder first makes a second call do nothing. The temporary reference keeps the
    // object alive until finalise returns.
    if (holder && *holder) std::exchange(*holder, nullptr)->finalise();
    return 0;
}

int gameObjectToString(Args args) {
    const Ref<GameObject>* holder = holderAt(args.state(), 1);
    // Accepts the userdata as well as the table, since both carry this metatable.
    const Ref<GameObject> object = holder ? *holder : objectOfTable(args);
    return args.results(format("%s (%p)", ClassName, static_cast<void*>(object.get())));
}

int addEventMethod(Args args) {
    const Ref<GameObject> object = checkGameObject(args);
    const std::string_view method = args.text(2);
    // An unknown group is passed over without an error.
    if (EventGroup* group = ScriptHost::main().findGroup(args.text(3)))
        object->addEvent(method, *group, args.integer(4));
    return 0;
}

int addTimedMethod(Args args) {
    // Scripts give a rate and the event takes a period: 50 becomes 0.02. A rate of 0 gives an
    // infinite period, which the timer's canFire rejects.
    checkGameObject(args)->addTimedEvent(args.text(2), 1 / args.number(3), args.integer(4));
    return 0;
}

int startMethod(Args args) {
    checkGameObject(args)->start();
    return 0;
}

int stopMethod(Args args) {
    checkGameObject(args)->stop();
    return 0;
}

int registerMethod(Args args) {
    return args.results(checkGameObject(args)->addSubState(args.text(2), args.text(3)));
}

int changeMethod(Args args) {
    checkGameObject(args)->change(args.integer(2));
    return 0;
}

/// Scripts override these in the object's table.
int emptyMethod(Args args) {
    checkGameObject(args);
    return 0;
}

// Fills the table on top of the stack and leaves it there; -2 is that table once the function has
// been pushed above it.
void setFunctions(lua_State* state, std::initializer_list<std::pair<const char*, ScriptFunction>> functions) {
    for (const auto& [name, function] : functions) {
        pushFunction(state, function);
        lua_setfield(state, -2, name);
    }
}

} // namespace

void registerGameObjectClass(ScriptHost& host) {
    lua_State* state = host.luaState();
    lua_newtable(state);
    setFunctions(state, {{"new", newGameObject},
                         {"addeventcb", addEventMethod},
                         {"addtimedcb", addTimedMethod},
                         {"start", startMethod},
                         {"stop", stopMethod},
                         {"reg", registerMethod},
                         {"change", changeMethod},
                         {"init", emptyMethod},
                         {"destroy", emptyMethod},
                         {"halt", emptyMethod}});

    luaL_newmetatable(state, ClassName);
    setFunctions(state, {{"__tostring", gameObjectToString}, {"__gc", collectGameObject}});
    // At this point -2 is the class table. As __index it lends its methods to the objects; as
    // __metatable it is what a script's getmetatable returns, and it makes setmetatable on an
    // object's table fail.
    for (const char* field : {"__metatable", "__index"}) {
        lua_pushvalue(state, -2);
        lua_setfield(state, -2, field);
    }
    // The registry keeps the metatable, so popping it only brings the class table back to the top.
    lua_pop(state, 1);

    lua_newtable(state);
    // GAMEOBJECT("x") and GAMEOBJECT:new("x") thus reach the same function, both with the class
    // table as argument 1 and the name as argument 2.
    setFunctions(state, {{"__call", newGameObject}});
    lua_setmetatable(state, -2);
    lua_setglobal(state, ClassName);
}

} // namespace vek
