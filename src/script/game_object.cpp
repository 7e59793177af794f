/*
 * Runs an object's methods by looking up the global table that bears its name and calling the
 * field with that table as the argument. Events made here hold only a watch on the object and come
 * back through run, which marks it as current while the method runs. The object in turn watches
 * its events, so that stop and finalise can discard those that are left. Errors raised in run
 * reach the caller, while finalise takes the protected path.
 */
#include "script/game_object.h"

#include "base/fatal.h"
#include "base/scoped.h"

namespace vek {

namespace {

Watch<GameObject> currentObject;

/// Calls a method of its owner. It neither becomes the current event nor brings its captured selection back.
template <class Base> class OwnedEvent : public Base {
public:
    OwnedEvent(GameObject& owner, const auto&... arguments) : Base(arguments...), owner_(&owner) {}

    void fire() override {
        // The reference keeps the owner alive until the method returns, even if the script drops
        // the last other one. With the owner gone, nothing runs.
        if (const Ref<GameObject> owner = owner_.get()) owner->run(this->name());
    }
    // Events of one object share this callee; EventGroup::ranSince compares names too, so
    // different methods do not hold each other back.
    const void* callee() const override { return owner_.get(); }

private:
    Watch<GameObject> owner_;
};

using GameObjectEvent = OwnedEvent<Event>;
using GameObjectTimedEvent = OwnedEvent<TimedEvent>;

void callMethodOn(lua_State* state, const std::string& global, const std::string& method) {
    luaL_checkstack(state, 2, "game object");
    lua_getglobal(state, global.c_str());
    if (lua_isnil(state, -1))
        luaL_error(state, "attempt to call '%s' of game object '%s' (a nil value)", method.c_str(), global.c_str());
    lua_getfield(state, -1, method.c_str());
    if (lua_isnil(state, -1)) luaL_error(state, "game object '%s' has no method '%s'", global.c_str(), method.c_str());
    // Puts the method below the table, which then becomes its single argument, the script's self.
    lua_insert(state, -2);
    lua_call(state, 1, 0);
}

} // namespace

GameObject* GameObject::current() {
    return currentObject.get();
}

void GameObject::pushTable(lua_State* state) const {
    lua_getglobal(state, name().c_str());
}

void GameObject::addEvent(std::string_view method, EventGroup& group, int id) {
    auto event = std::make_unique<GameObjectEvent>(*this, method, id);
    // Tracked first, because the next line moves the pointer away.
    track(*event);
    group.add(std::move(event));
}

void GameObject::addTimedEvent(std::string_view method, float period, int id) {
    auto event = std::make_unique<GameObjectTimedEvent>(*this, period, method, id);
    track(*event);
    ScriptHost::main().addTimedEvent(std::move(event));
}

void GameObject::start() {
    run("init");
}

void GameObject::stop() {
    run("halt");
    killAllEvents();
}

int GameObject::addSubState(std::string_view enterMethod, std::string_view exitMethod) {
    subStates_.push_back({std::string(enterMethod), std::string(exitMethod)});
    return int(subStates_.size());
}

void GameObject::change(int index) {
    // With two sub-states, 0, 1 and 2 pass; 3 and negative numbers change nothing.
    if (index < 0 || size_t(index) > subStates_.size()) return;
    // Runs before subState_ changes, because exitMethod looks up the state being left.
    if (const std::string method = exitMethod(); !method.empty()) callMethod(method);
    subState_ = index;
    // Passes a copy of the name, since script code may add sub-states and make the vector move its
    // strings.
    if (index != 0) callMethod(std::string(subStates_[index - 1].enterMethod));
}

void GameObject::run(const std::string& method) {
    currentObject = this;
    const ScopeExit done([] { currentObject = nullptr; });
    callMethod(method);
}

void GameObject::finalise() {
    // A collection can interrupt another object's method, which must not notice.
    const ScopedValue<Watch<GameObject>> current(currentObject, this);
    if (const std::string method = exitMethod(); !method.empty()) callMethodProtected(method);
    subState_ = 0;
    if (!quitRequested()) callMethodProtected("destroy");
    // Comes after the methods above, so that events they add are discarded too.
    killAllEvents();
    dropWatchers();
}

void GameObject::callMethod(const std::string& method) const {
    callMethodOn(ScriptHost::main().luaState(), name(), method);
}

void GameObject::callMethodProtected(const std::string& method) const {
    lua_State* state = ScriptHost::main().luaState();
    // The lookup happens inside the protected function, so a missing global or method is caught
    // like an error in the method itself.
    pushFunction(state, [](Args args) {
        callMethodOn(args.state(), std::string(args.text(1)), std::string(args.text(2)));
        return 0;
    });
    pushValue(state, name());
    pushValue(state, method);
    callProtected(state, 2);
}

std::string GameObject::exitMethod() const {
    return subState_ ? subStates_[subState_ - 1].exitMethod : "";
}

void GameObject::track(Event& event) {
    // Drops watches on events that are gone, so that the list does not grow with each event ever
    // added.
    std::erase(events_, nullptr);
    events_.emplace_back(&event);
}

void GameObject::killAllEvents() {
    for (const Watch<Event>& event : events_)
        if (event) event->discard();
    events_.clear();
}

} // namespace vek
