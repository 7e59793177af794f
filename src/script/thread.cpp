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
    std::jthread thread;
};

std::list<Started> started; // guarded by the interpreter lock
std::atomic<int> liveCount = 0;
bool closed = false; // guarded by the interpreter lock
const std::thread::id mainThread = std::this_thread::get_id();

} // namespace

bool Thread::start(std::function<void()> procedure) {
    if (!mayStart()) return false;
    started.remove_if([](const Started& entry) { return entry.ended.load(); });
    Started& entry = started.emplace_back();
    ++liveCount;
    try {
        entry.thread = std::jthread([&entry, procedure = std::move(procedure)] {
            freeThreadRecordsAtEnd();
            procedure();
            entry.ended = true;
            --liveCount;
        });
    } catch (const std::system_error&) {
        --liveCount;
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
    closed = true;
    while (Thread::anyLive()) sleepMilliseconds(4);
    started.clear();
}

} // namespace vek
