/*
 * Keeps events in a list and fires the active ones in the order of adding. Visits go through
 * forEachEntry, which counts itself on the entry it stands on, so that a callback may add, kill or
 * fire again meanwhile. Killed events stay listed until a later deleteKilled erases their entries.
 * Serials and pass numbers decide whether an event added during a pass must wait.
 */
#include "script/event_group.h"

#include "base/scoped.h"

#include <algorithm>

namespace vek {

EventGroup::EventGroup(std::string_view name, Owner owner) : owner_(owner) {
    setName(name);
}

void EventGroup::fire() {
    const ScopedValue firing(firing_, true);
    deleteKilled();
    firePass([this](Event& event) {
        if (!event.active_) return false;
        fireEvent(event);
        return true;
    });
}

void EventGroup::add(std::unique_ptr<Event> event) {
    attach(*event);
    entries_.back().owned = std::move(event);
}

void EventGroup::attach(Event& event) {
    entries_.push_back({.event = &event, .serial = added_++});
}

void EventGroup::killWithId(int id) {
    forEachEvent([&](Event& event) {
        if (event.eventId() == id) event.kill();
    });
}

bool EventGroup::killEventByName(std::string_view name) {
    Event* event = findEvent(name);
    if (event) event->kill();
    return event != nullptr;
}

void EventGroup::killEventsByName(std::string_view name) {
    forEachEvent([&](Event& event) {
        if (event.isNamed(name)) event.kill();
    });
}

void EventGroup::killAll() {
    // Clearing killed_ as well keeps an event that was killed but not yet erased.
    forEachEvent([](Event& event) { event.active_ = event.killed_ = false; });
}

Event* EventGroup::findEvent(std::string_view name) const {
    for (const Entry& entry : entries_)
        if (entry.event && entry.event->isNamed(name)) return entry.event.get();
    return nullptr;
}

bool EventGroup::anyFiring() {
    return firing_;
}

void EventGroup::deleteKilled() {
    // A callback may fire the group again while an outer walk stands on its entry; erasing that
    // entry would leave the walk with a dangling iterator.
    entries_.remove_if([](const Entry& entry) { return !entry.visitors && (!entry.event || entry.event->killed_); });
}

void EventGroup::forEachEvent(FunctionRef<void(Event&)> visit) {
    forEachEntry([&](Entry& entry) { visit(*entry.event); });
}

void EventGroup::firePass(FunctionRef<bool(Event&)> fire) {
    const uint64_t pass = ++passes_, addedBefore = added_;
    forEachEntry([&](Entry& entry) {
        // With serials 0 to 2 listed, addedBefore is 3. If event 0 adds itself again, the copy
        // gets serial 3, finds event 0 marked with this pass, and waits.
        if (entry.serial >= addedBefore && ranSince(pass, *entry.event)) return;
        if (fire(*entry.event)) entry.ranInPass = pass;
    });
}

/// Passes that begin during a pass, on this thread or another, count as part of it.
bool EventGroup::ranSince(uint64_t pass, const Event& event) const {
    const void* callee = event.callee();
    return callee && std::ranges::any_of(entries_, [&](const Entry& entry) {
               return entry.ranInPass >= pass && entry.event && entry.event->callee() == callee &&
                      entry.event->name() == event.name();
           });
}

void EventGroup::forEachEntry(FunctionRef<void(Entry&)> visit) {
    const Ref<EventGroup> alive(this);
    // Appending to a std::list keeps iterators valid, so the walk also reaches entries added
    // during it.
    for (Entry& entry : entries_) {
        if (!entry.event) continue;
        ++entry.visitors;
        const ScopeExit leave([&] { --entry.visitors; });
        visit(entry);
    }
}

} // namespace vek
