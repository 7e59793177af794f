#pragma once

#include "base/function_ref.h"
#include "script/event.h"

#include <list>
#include <memory>

namespace vek {

/// A named list of events that fire together, in the order in which they were added.
///
/// A callback may do anything to the group that fires it: add events, kill them, fire the group again or remove it.
/// An event added during a pass fires in the same pass, unless its callback has run in that pass already: a callback
/// that adds itself again then waits for the next pass rather than holding this one for ever. A group lives in a
/// `Ref`, and keeps itself alive while it fires.
class EventGroup : public NamedObject, public RefCounted {
public:
    /// Scripts can free only the groups that they made.
    enum class Owner { Program, Script };

    explicit EventGroup(std::string_view name, Owner owner = Owner::Program);

    virtual void fire();

    /// The group owns the event, and deletes it after a kill.
    void add(std::unique_ptr<Event> event);
    /// For an event that something else owns. It leaves the group when it is destroyed or killed.
    void attach(Event& event);

    void killWithId(int id);
    /// Kills the first event of that name; false when there is none.
    bool killEventByName(std::string_view name);
    void killEventsByName(std::string_view name);
    /// The events stay in the group, switched off.
    void killAll();
    Event* findEvent(std::string_view name) const;

    Owner owner() const { return owner_; }

    /// Whether the calling thread is inside a firing or a timer step.
    static bool anyFiring();

protected:
    /// Fires one active event of a pass.
    virtual void fireEvent(Event& event) { event.fire(); }

private:
    friend class EventManager;

    struct Entry {
        Watch<Event> event;
        std::unique_ptr<Event> owned;
        uint64_t serial;        ///< the order of adding
        uint64_t ranInPass = 0; ///< the last pass that fired the event
        int visitors = 0;       ///< an entry stays while a walk stands on it
    };

    void deleteKilled();
    /// Visits every event, active or not. The visitor may run scripts.
    void forEachEvent(FunctionRef<void(Event&)> visit);
    /// One pass, in which `fire` fires each event that is due and tells whether it did.
    void firePass(FunctionRef<bool(Event&)> fire);
    /// Whether an event of the same callback has run in that pass or a later one.
    bool ranSince(uint64_t pass, const Event& event) const;
    void forEachEntry(FunctionRef<void(Entry&)> visit);

    static inline thread_local bool firing_ = false;

    std::list<Entry> entries_;
    uint64_t added_ = 0, passes_ = 0;
    Owner owner_;
};

} // namespace vek
