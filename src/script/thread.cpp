/*
 * Starts threads and counts them until their procedures return, so that shut-down can wait for
 * them. An ended thread flags its entry, and a later sweep of the list joins and erases it. The
 * counts are atomic because a finishing thread changes them without taking the interpreter lock.
 */
#include "script/thread.h"

#include "platform/thread_records.h"
#include "script/interpreter_lock.h"

#include <atomic>
#include <list>
#include <system_error>
#include <thread>

namespace vek {

namespace {

struct Started {
    std::atomic<bool> ended = false;
    bool awaited = true; // by waitForAllThreads
    // Declared last and so destroyed first: it joins before the members that the thread still uses
    // go away.
    std::jthread thread;
};

std::list<Started> started; // guarded by the interpreter lock
std::atomic<int> liveCount = 0, awaitedCount = 0;
bool closed = false; // guarded by the interpreter lock
const std::thread::id mainThread = std::this_thread::get_id();

void countIn(const Started& entry, int change) {
    liveCount += change;
    if (entry.awaited) awaitedCount += change;
}

} // namespace

bool Thread::start(std::function<void()> procedure, Awaited awaited) {
    if (!mayStart()) return false;
    started.remove_if([](const Started& entry) { return entry.ended.load(); });
    Started& entry = started.emplace_back();
    entry.awaited = awaited == Awaited::AtEnd;
    // Counted before the thread exists, so that it cannot count itself out first.
    countIn(entry, 1);
    try {
        entry.thread = std::jthread([&entry, procedure = std::move(procedure)] {
            freeThreadRecordsAtEnd();
            procedure();
            entry.ended = true;
            countIn(entry, -1);
        });
    } catch (const std::system_error&) {
        countIn(entry, -1);
        started.pop_back();
        return false;
    }
    return true;
}

bool Thread::mayStart() {
    return !closed;
}

bool Thread::anyLive() {
    return liveCount > 0;
}

bool Thread::isMain() {
    return std::this_thread::get_id() == mainThread;
}

void waitForAllThreads() {
    // Set before the wait, which drops the interpreter lock and lets scripts run on.
    closed = true;
    while (awaitedCount > 0) sleepMilliseconds(4);
    started.remove_if([](const Started& entry) { return entry.ended.load(); });
}

} // namespace vek
