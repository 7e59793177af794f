#pragma once

#include "script/event_group.h"

#include <vector>

namespace vek {

/// The named event groups of a script host, and its fixed-step timer.
class EventManager {
public:
    /// The first group of that name. The timer's own group is never found.
    EventGroup* findGroup(std::string_view name) const { return findByName(groups_, name); }
    EventGroup& createGroup(std::string_view name, EventGroup::Owner owner = EventGroup::Owner::Program);
    void addGroup(Ref<EventGroup> group) { groups_.push_back(std::move(group)); }
    /// A group that is firing goes when it has finished.
    void removeGroup(EventGroup& group);
    /// On behalf of a script: a missing group is fatal, and one of the program's stays.
    void removeGroupByName(std::string_view name);

    /// Searches the named groups.
    Event* findEvent(std::string_view name) const;
    void killEventsWithId(int id);
    void killEventsByName(std::string_view name);
    void killAllEvents();

    /// The timer owns the event, and fires it for the time from now on.
    void addTimedEvent(std::unique_ptr<TimedEvent> event);
    /// The same for an event that something else owns.
    void attachTimedEvent(TimedEvent& event);
    /// Id 0 stands for all timed events and the application's clock.
    void pauseTimedEvents(int id);
    void resumeTimedEvents(int id);
    /// Forgets the time that the events have not caught up on yet.
    void resetTimers();
    void advanceTimers(float frameTime);

    double hostTime() const { return hostTime_; }
    float lastFrameTime() const { return lastFrameTime_; }

    /// Sets how `resetTimers` reads the application's clock.
    static void setClockReader(void (*updateTime)());

private:
    void forEachGroup(FunctionRef<void(EventGroup&)> visit);
    void forEachTimedEvent(FunctionRef<void(TimedEvent&)> visit);
    TimedEvent* findPacer();
    /// Whether it fired.
    static bool stepEvent(TimedEvent& event, float step);

    std::vector<Ref<EventGroup>> groups_;
    Ref<EventGroup> timers_ = makeRef<EventGroup>("(t)");
    double hostTime_ = 0;
    float lastFrameTime_ = 0;
};

/// Kills the current event, when called from inside a firing.
void killCurrentEvent();

} // namespace vek
