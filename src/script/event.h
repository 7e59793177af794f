#pragma once

#include "script/current_state.h"

namespace vek {

class EventGroup;

/// The id of the events that the runtime makes for itself.
constexpr int RuntimeEventId = 0x35014542;

/// Something that happens when its group fires. It remembers the selection that was current when it was made.
class Event : public NamedObject, public virtual Watchable {
public:
    explicit Event(std::string_view name = DefaultName, int id = 0);

    /// Makes this the current event and its captured record the current one. Overrides go on from there.
    virtual void fire();
    /// Switches the event off; its group drops it at the next firing. An event that is off already stays.
    void kill();
    /// Kills the event even while it is paused.
    void discard();

    /// The number that a script chose, for killing and pausing. It is not an object id.
    int eventId() const { return eventId_; }
    bool isActive() const { return active_; }
    StateRecord& capturedRecord() { return captured_.record; }

    /// Whose callback the event calls, the name saying which: the host of a global function, the game object of a
    /// method. Null for the program's own events.
    virtual const void* callee() const { return nullptr; }

    /// The event whose `Event::fire` ran last.
    static Event* current();
    /// Makes an event that ran before the current one again, once what interrupted it is over.
    static void setCurrent(Event* event);

protected:
    /// Calls the global Lua function of the event's name, unprotected.
    void callScript();

private:
    friend class EventGroup;
    friend class EventManager;

    int eventId_;
    bool active_ = true;
    bool killed_ = false;
    CapturedState captured_{CurrentState::record()};
};

/// An event of the fixed-step timer. It never fires while its period is not a positive, finite number.
class TimedEvent : public Event {
public:
    explicit TimedEvent(float period, std::string_view name = DefaultName, int id = 0)
        : Event(name, id), period_(period) {}

    float period() const { return period_; }
    void setPeriod(float period) { period_ = period; }

private:
    friend class EventManager;

    float period_;
    double localTime_ = 0; // in single precision, a step of a millisecond would vanish after some hours
};

class ScriptEvent : public Event {
public:
    using Event::Event;
    void fire() override;
    const void* callee() const override;
};

class TimedScriptEvent : public TimedEvent {
public:
    using TimedEvent::TimedEvent;
    void fire() override;
    const void* callee() const override;
};

} // namespace vek
