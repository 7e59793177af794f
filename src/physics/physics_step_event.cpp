/*
 * Runs the timed event first, then steps physics by its period.
 */
#include "physics/physics_step_event.h"

#include "physics/physics_world.h"

namespace vek {

void PhysicsStepEvent::fire() {
    TimedEvent::fire();
    stepPhysics(period());
}

} // namespace vek
