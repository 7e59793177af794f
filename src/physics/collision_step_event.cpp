/*
 * Names a timed event after the collision test it carries; each firing completes the timer's own
 * part first, then runs that test.
 */
#include "physics/collision_step_event.h"

namespace vek {
namespace {

const char* nameOf(CollisionTest test) {
    switch (test) {
    case CollisionTest::Static: return "StaticCollisionStep";
    case CollisionTest::Bodies: return "DynamicCollisionStep";
    default: return "CollisionStep";
    }
}

} // namespace

CollisionStepEvent::CollisionStepEvent(float period, int id, CollisionTest test)
    : TimedEvent(period, nameOf(test), id), test_(test) {}

void CollisionStepEvent::fire() {
    TimedEvent::fire();
    testCollisions(test_);
}

} // namespace vek
