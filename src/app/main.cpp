#include "app/application.h"
#include "base/fatal.h"
#include "platform/dialogs.h"
#include "script/interpreter_lock.h"

#include <cstdlib>
#include <malloc.h>
#include <new>

namespace vek {
namespace {

constexpr int MillisecondsBetweenTicks = 2;

/// Runs when the operator new finds no memory. Only the first failure is shown, since the box needs memory too.
[[noreturn]] void outOfMemory() {
    static std::atomic<bool> reported = false;
    markFailed();
    requestQuit();
    if (!reported.exchange(true)) showMessageBox(BoxKind::Error, "Critical Error", "Out of Memory");
    throw std::bad_alloc();
}

/// A software rasteriser takes and frees megabytes in every frame. Left to itself, the C library returns them to the
/// system each time, and faulting them in again costs a frame of small triangles more than a third of its time.
void keepFreedMemory() {
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 64 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 4 * Megabyte); // it no longer adapts once the other is set
}

std::string joinArguments(int count, char** arguments) {
    std::string line;
    for (int i = 1; i < count; ++i) line.append(i > 1 ? " " : "").append(arguments[i]);
    return line;
}

void runApplication(const CommandLine& commandLine) {
    Application application(commandLine);
    try {
        application.prepare();
        application.start();
        application.startGame();
        while (application.tick()) sleepMilliseconds(MillisecondsBetweenTicks);
    } catch (const std::bad_alloc&) {
        markFailed(); // what is left to do is the orderly shut-down
    }
}

} // namespace
} // namespace vek

int main(int argc, char** argv) {
    vek::keepFreedMemory();
    std::set_new_handler(vek::outOfMemory);
    const vek::InterpreterLock::Held held;
    vek::runApplication(vek::CommandLine(vek::joinArguments(argc, argv)));
    return vek::hasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
