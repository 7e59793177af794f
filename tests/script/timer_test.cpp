/*
 * Advances an EventManager by hand instead of waiting for real time, and checks how often its
 * events fire. A Counter attaches itself to the manager on construction and counts the calls of
 * fire, so a test reads the outcome from count. Rates are per second, and the base class gets the
 * period, 0.1 s for a rate of 10.
 */
#include "base/clock.h"
#include "script/event_manager.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vek {
namespace {

struct Counter : TimedEvent {
    Counter(EventManager& timers, float rate, int id = 1) : TimedEvent(1 / rate, "counter", id) {
        timers.attachTimedEvent(*this);
    }
    void fire() override { ++count; }
    int64_t count = 0;
};

// On ticks 0.1 s apart, counted from 0, the slow event is due at 0.25, 0.5, 0.75 and 1 s and so
// fires on ticks 3, 5, 8 and 10.
TEST(Timer, TheFastestEventSetsTheStepAndFiresAtOnce) {
    EventManager timers;
    Counter fast(timers, 10), slow(timers, 4);
    std::string pattern;
    for (int step = 0; step < 11; ++step) {
        const int64_t before = slow.count;
        // The half step at the start puts later advances midway between ticks, where rounding
        // cannot move a tick into another step.
        timers.advanceTimers(step == 0 ? 0.05f : 0.1f);
        EXPECT_EQ(fast.count, step + 1);
        pattern += slow.count > before ? 'x' : '.';
    }
    EXPECT_EQ(pattern, "...x.x..x.x");
}

TEST(Timer, StaysRightAfterDays) {
    EventManager timers;
    // At 432,000 s neighbouring floats are 1/32 s apart, so a clock kept in a float would lose
    // frames of 1/64 s.
    timers.advanceTimers(5 * 86'400);
    Counter fast(timers, 1000), slow(timers, 7);
    for (int frame = 0; frame < 640; ++frame) timers.advanceTimers(1 / 64.f);
    EXPECT_NEAR(fast.count, 10'000, 1);
    EXPECT_NEAR(slow.count, 70, 1);
}

TEST(Timer, SenselessRatesNeitherHangNorDisturbOthers) {
    EventManager timers;
    Counter zero(timers, 0), negative(timers, -5), unknown(timers, NAN), infinite(timers, INFINITY);
    Counter absurd(timers, 1e30f), sound(timers, 100);
    timers.advanceTimers(0.105f);
    for (int tick = 0; tick < 100; ++tick) timers.advanceTimers(0); // a slow machine needs several
    EXPECT_EQ(zero.count + negative.count + unknown.count + infinite.count, 0);
    EXPECT_EQ(sound.count, 10);
}

TEST(Timer, PausedTimeIsNotCaughtUpOn) {
    EventManager timers;
    Counter first(timers, 8, 1), second(timers, 8, 2);
    timers.pauseTimedEvents(2);
    timers.advanceTimers(1);
    timers.killEventsWithId(2); // does not reach a paused event
    timers.resumeTimedEvents(2);
    timers.advanceTimers(1);
    EXPECT_EQ(first.count, 16);
    EXPECT_EQ(second.count, 8);

    timers.killAllEvents();
    timers.pauseTimedEvents(0);
    EXPECT_TRUE(frameClock.paused);
    timers.advanceTimers(1);
    timers.resumeTimedEvents(0); // brings back what killing all has only switched off
    timers.advanceTimers(1);
    EXPECT_FALSE(frameClock.paused);
    // 16 from before and 8 from the last second; the second spent paused adds nothing.
    EXPECT_EQ(first.count, 24);
}

} // namespace
} // namespace vek
