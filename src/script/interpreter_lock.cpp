/*
 * Keeps a ticket lock: each acquirer draws a number and waits until `turn` reaches it, and release
 * moves `turn` on by one. Held and Dropped are scopes around that pair; the thread-local `holding`
 * makes nested ones do nothing. A waiter that sees no change of turn for a time slice sets
 * `wanted_`.
 */
#include "script/interpreter_lock.h"

#include "script/thread.h"

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vek {

namespace {

// Long enough that two busy threads spend their time running rather than switching.
constexpr std::chrono::microseconds TimeSlice(500);

std::mutex mutex;
std::condition_variable turnChanged;
unsigned nextTicket = 0, turn = 0;
thread_local bool holding = false;
void (*handOverHook)() = nullptr;

} // namespace

InterpreterLock::Held::Held() : taken_(!holding) {
    if (taken_) acquire();
}

InterpreterLock::Held::~Held() {
    if (taken_) release(Hook::Run);
}

InterpreterLock::Dropped::Dropped(Hook hook) : dropped_(holding) {
    if (dropped_) release(hook);
}

InterpreterLock::Dropped::~Dropped() {
    const int error = errno;
    if (dropped_) acquire();
    errno = error;
}

bool InterpreterLock::isHeld() {
    return holding;
}

void InterpreterLock::handOver() {
    const Dropped othersTurn;
}

void InterpreterLock::setHandOverHook(void (*hook)()) {
    handOverHook = hook;
}

void InterpreterLock::acquire() {
    std::unique_lock guard(mutex);
    const unsigned ticket = nextTicket++;
    // With turn 5 and ticket 7, the thread wakes at 6, loops, and gives the new holder a fresh
    // time slice.
    while (turn != ticket) {
        const unsigned holder = turn;
        const auto moved = [&] { return turn != holder; };
        if (turnChanged.wait_for(guard, TimeSlice, moved)) continue;
        wanted_ = true;
        turnChanged.wait(guard, moved);
    }
    holding = true;
}

void InterpreterLock::release(Hook hook) {
    // Runs while `holding` is still true and `mutex` is free, so a Held inside the hook does
    // nothing instead of queueing behind its own thread.
    if (hook == Hook::Run && handOverHook && Thread::anyLive()) handOverHook();
    holding = false;
    const std::lock_guard guard(mutex);
    wanted_ = false;
    ++turn;
    turnChanged.notify_all();
}

void sleepMilliseconds(int milliseconds) {
    const InterpreterLock::Dropped dropped;
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace vek
