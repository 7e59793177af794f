/*
 * A thread-local object, made on a thread's first call, runs SDL_TLSCleanup when that thread ends.
 */
#include "platform/thread_records.h"

#include <SDL.h>

namespace vek {

namespace {

struct ThreadRecords {
    ~ThreadRecords() { SDL_TLSCleanup(); }
};

} // namespace

void freeThreadRecordsAtEnd() {
    static thread_local const ThreadRecords records;
}

} // namespace vek
