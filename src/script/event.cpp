/*
 * Fires events by making them and their captured records current, and lets script events then call
 * the Lua function of their name.
 */
#include "script/event.h"

#include "script/script_host.h"

namespace vek {

namespace {

Watch<Event> currentEvent;

} // namespace

Event::Event(std::string_view name, int id) : eventId_(id) {
    setName(name);
}

void Event::fire() {
    currentEvent = this;
    CurrentState::setHolder(&captured_);
}

void Event::kill() {
    if (active_) discard();
}

void Event::discard() {
    active_ = false;
    killed_ = true;
}

Event* Event::current() {
    return currentEvent.get();
}

// Changes only the event; the record holder stays as it is.
void Event::setCurrent(Event* event) {
    currentEvent = event;
}

// Only the main host has the functions that make script events.
void Event::callScript() {
    ScriptHost::main().callGlobal(name());
}

void ScriptEvent::fire() {
    // Must come first: the script then works on the captured record, and what it selects there is
    // still selected at the next firing.
    Event::fire();
    callScript();
}

const void* ScriptEvent::callee() const {
    return &ScriptHost::main();
}

void TimedScriptEvent::fire() {
    Event::fire();
    callScript();
}

const void* TimedScriptEvent::callee() const {
    return &ScriptHost::main();
}

} // namespace vek
