#pragma once

#include "script/event_group.h"

#include <optional>

namespace vek {

/// The "oncoll" callbacks of one physics object. Each event finds the node that was touched in the previous-object
/// slot of its own record.
class CollisionEventGroup final : public EventGroup {
public:
    explicit CollisionEventGroup(int objectId);

    /// At most once for each value of the application's clock, however many touches there are.
    void fire() override;
    void fireWith(Watchable* partner) {
        partner_ = partner;
        fire();
    }

private:
    void fireEvent(Event& event) override;

    Watch<Watchable> partner_;
    std::optional<double> lastFired_;
};

} // namespace vek
