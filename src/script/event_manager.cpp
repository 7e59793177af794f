#include "script/event_manager.h"

#include "base/clock.h"
#include "base/fatal.h"
#include "base/scoped.h"

#include <algorithm>
#include <cmath>

namespace vek {

namespace {

// Events that ask for more fire at this pace.
constexpr float ShortestStep = 1e-5f;
constexpr float LongestStep = 1e12f;

// A timer whose events cost more time than they stand for can never catch up. Once an advance has taken this many
// steps and this many seconds, it leaves the rest to later ticks, so that frames go on.
constexpr int StepsBeforeGivingWay = 128;
constexpr double SecondsBeforeGivingWay = 0.25;

void (*readClock)() = nullptr;

bool canFire(const TimedEvent& event) {
    return event.period() > 0 && event.period() < LongestStep;
}

} // namespace

EventGroup& EventManager::createGroup(std::string_view name, EventGroup::Owner owner) {
    return *groups_.emplace_back(makeRef<EventGroup>(name, owner));
}

void EventManager::removeGroup(EventGroup& group) {
    const auto found = std::find(groups_.begin(), groups_.end(), &group);
    if (found != groups_.end()) groups_.erase(found);
}

void EventManager::removeGroupByName(std::string_view name) {
    EventGroup* group = findGroup(name);
    if (!group) fatalMessage("could not remove event %s", std::string(name).c_str());
    else if (group->owner() == EventGroup::Owner::Script) removeGroup(*group);
}

Event* EventManager::findEvent(std::string_view name) const {
    for (const Ref<EventGroup>& group : groups_)
        if (Event* event = group->findEvent(name)) return event;
    return nullptr;
}

void EventManager::killEventsWithId(int id) {
    forEachGroup([&](EventGroup& group) { group.killWithId(id); });
}

void EventManager::killEventsByName(std::string_view name) {
    forEachGroup([&](EventGroup& group) { group.killEventsByName(name); });
}

void EventManager::killAllEvents() {
    forEachGroup([](EventGroup& group) { group.killAll(); });
}

void EventManager::addTimedEvent(std::unique_ptr<TimedEvent> event) {
    event->localTime_ = hostTime_;
    timers_->add(std::move(event));
}

void EventManager::attachTimedEvent(TimedEvent& event) {
    event.localTime_ = hostTime_;
    timers_->attach(event);
}

void EventManager::pauseTimedEvents(int id) {
    forEachTimedEvent([&](TimedEvent& event) {
        if (id == 0 || event.eventId() == id) event.active_ = false;
    });
    if (id == 0) frameClock.paused = true;
}

void EventManager::resumeTimedEvents(int id) {
    forEachTimedEvent([&](TimedEvent& event) {
        if (event.active_ || (id != 0 && event.eventId() != id)) return;
        event.active_ = true;
        event.localTime_ = hostTime_;
    });
    if (id == 0) frameClock.paused = false;
}

void EventManager::resetTimers() {
    forEachTimedEvent([&](TimedEvent& event) { event.localTime_ = hostTime_; });
    lastFrameTime_ = 0;
    if (!readClock) return;
    readClock();
    readClock(); // the second reading brings the frame time close to 0
}

void EventManager::advanceTimers(float frameTime) {
    timers_->deleteKilled();
    hostTime_ += frameTime;
    lastFrameTime_ = frameTime;

    const Watch<TimedEvent> pacer = findPacer();
    if (!pacer) return;
    const float step = std::max(pacer->period(), ShortestStep);
    const double deadline = monotonicSeconds() + SecondsBeforeGivingWay;
    const ScopedValue firing(EventGroup::firing_, true);
    for (int64_t steps = 1; pacer && pacer->localTime_ < hostTime_; ++steps) {
        timers_->firePass([&](Event& event) { return stepEvent(static_cast<TimedEvent&>(event), step); });
        if (steps % StepsBeforeGivingWay == 0 && monotonicSeconds() > deadline) break;
    }
}

void EventManager::setClockReader(void (*updateTime)()) {
    readClock = updateTime;
}

void EventManager::forEachGroup(FunctionRef<void(EventGroup&)> visit) {
    visit(*timers_);
    for (const Ref<EventGroup>& group : groups_) visit(*group);
}

void EventManager::forEachTimedEvent(FunctionRef<void(TimedEvent&)> visit) {
    timers_->forEachEvent([&](Event& event) { visit(static_cast<TimedEvent&>(event)); });
}

/// The event with the shortest period sets the step for all, whether it is active or not.
TimedEvent* EventManager::findPacer() {
    TimedEvent* pacer = nullptr;
    forEachTimedEvent([&](TimedEvent& event) {
        if (canFire(event) && (!pacer || event.period() < pacer->period())) pacer = &event;
    });
    return pacer;
}

/// An event fires on each step in which its time has crossed a multiple of its period.
bool EventManager::stepEvent(TimedEvent& event, float step) {
    const double time = event.localTime_;
    event.localTime_ += step; // before the callback, which may run a tick of its own
    if (!event.active_ || !canFire(event)) return false;
    const double rate = 1 / event.period();
    if (event.period() > step && std::trunc(rate * time) == std::trunc(rate * (time - step))) return false;
    event.fire();
    return true;
}

void killCurrentEvent() {
    if (EventGroup::anyFiring() && Event::current()) Event::current()->kill();
}

} // namespace vek
