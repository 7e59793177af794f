#pragma once

#include "physics/physics_world.h"
#include "script/event.h"

namespace vek {

/// Runs a collision test each time the timer fires it.
class CollisionStepEvent final : public TimedEvent {
public:
    CollisionStepEvent(float period, int id, CollisionTest test);
    void fire() override;

private:
    CollisionTest test_;
};

} // namespace vek
