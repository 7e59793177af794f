/*
 * Puts the touched partner into each event's record just before that event fires, so its callbacks
 * can already read it.
 */
#include "physics/collision_event_group.h"

#include "base/clock.h"
#include "base/text.h"

namespace vek {

CollisionEventGroup::CollisionEventGroup(int objectId) : EventGroup(format("collcb%d", objectId)) {}

void CollisionEventGroup::fire() {
    if (lastFired_ == frameClock.time) return;
    // Marked before the events run, so a touch reported from within a callback at the same clock
    // value returns above.
    lastFired_ = frameClock.time;
    EventGroup::fire();
}

void CollisionEventGroup::fireEvent(Event& event) {
    event.capturedRecord().previous.set(partner_.get());
    event.fire();
}

} // namespace vek
