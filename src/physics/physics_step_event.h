#pragma once

#include "script/event.h"

namespace vek {

/// Steps the world by exactly its period each time the timer fires it, whatever the frame rate.
class PhysicsStepEvent final : public TimedEvent {
public:
    PhysicsStepEvent(float period, int id) : TimedEvent(period, "PhysicsStep", id) {}
    void fire() override;
};

} // namespace vek
