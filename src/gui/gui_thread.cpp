#include "gui/gui_thread.h"

#include "base/scoped.h"
#include "gui/gui_callbacks.h"
#include "gui/gui_window.h"
#include "gui/toolkit.h"
#include "gui/toolkit_image.h"
#include "gui/widgets/menus.h"
#include "render/render_texture.h"
#include "script/hand_offs.h"
#include "script/interpreter_lock.h"
#include "script/thread.h"

#include <FL/Fl.H>

#include <atomic>
#include <utility>

namespace vek {
namespace {

constexpr int PollMilliseconds = 25;
constexpr int StepMilliseconds = 10;
constexpr double IdleSeconds = StepMilliseconds / 1000.0;
constexpr int PauseSteps = 700;
constexpr int StopSteps = 750;

enum class State { NotStarted, Running, Stopping, Ended };
enum class Hold { None, Requested, Parked };

std::atomic<State> state = State::NotStarted;
std::atomic<Hold> hold = Hold::None;
std::atomic<int> holdWaiters = 0;
std::atomic<bool> callbackWaitsForHostLock = false;
bool released = false; // what the thread leaves behind, once it has ended
thread_local bool onGuiThread = false;

bool isHoldAwaited() {
    return hold == Hold::Requested && holdWaiters > 0;
}

void rest(int milliseconds) {
    const ToolkitUnlock unlocked;
    sleepMilliseconds(milliseconds);
}

/// Stays for one hold only, so that a script which holds the thread in every frame still lets dialogs work.
void parkIfAsked(void (*sleep)(int milliseconds) = rest) {
    Hold asked = Hold::Requested;
    if (!hold.compare_exchange_strong(asked, Hold::Parked)) return;
    while (hold == Hold::Parked && state == State::Running) sleep(StepMilliseconds);
}

/// A callback that waits for the host lock touches no dialog and holds neither the toolkit's lock nor the interpreter,
/// so the thread parks there for a script that waits to hold it, which may be the holder of the host lock. A hold
/// whose script gave up waiting is left to the idle pass: the callback may be holding the main loop, and the main loop
/// the dialogs.
void whileWaitingForHostLock(bool waiting) {
    callbackWaitsForHostLock = waiting;
    if (waiting && isHoldAwaited()) parkIfAsked(sleepMilliseconds);
}

void refreshPreviews() {
    if (!hasLivePreviews()) return;
    const ToolkitUnlock unlocked;
    const InterpreterLock::Held interpreter;
    const ToolkitLock toolkit;
    refreshGuiImages();
}

void guiIdleCallback() {
    parkIfAsked();
    if (state != State::Running) return dismissMenu();
    runQueuedGuiCallbacks();
    GuiWindow::hoverPass();
    if (GuiWindow::isAnyShown()) refreshPreviews();
}

/// A timer also fires inside the loop that an open menu runs.
void onIdleTimer(void*) {
    Fl::add_timeout(IdleSeconds, onIdleTimer);
    guiIdleCallback();
}

bool hasEventsToHandle() {
    return state == State::Running && GuiWindow::isAnyShown();
}

void runToolkitLoop() {
    Fl::add_timeout(IdleSeconds, onIdleTimer);
    while (hasEventsToHandle()) {
        Fl::wait();
        GuiWindow::destroyDeletedElements();
    }
    Fl::remove_timeout(onIdleTimer);
}

void guiThreadMain() {
    onGuiThread = true;
    HostLock::setWaitingDuty(whileWaitingForHostLock);
    const ToolkitLock lock;
    while (state == State::Running) {
        guiIdleCallback();
        GuiWindow::destroyDeletedElements();
        if (hasEventsToHandle()) runToolkitLoop();
        else rest(PollMilliseconds);
    }
    GuiWindow::deleteAll();
    state = State::Ended;
}

bool holdsUnderLock(FunctionRef<bool()> condition) {
    const ToolkitLock lock;
    return condition();
}

bool callbackWaitsForCaller() {
    if (!isGuiCallbackRunning()) return false;
    const bool forHostLock = callbackWaitsForHostLock && HostLock::isHeldHere() && !isHoldAwaited();
    return forHostLock || (Thread::isMain() && FramePause::isRequested());
}

} // namespace

bool startGuiThread() {
    if (state == State::NotStarted) {
        const ToolkitLock lock;
        Fl::visible_focus(false);
        if (Thread::start(guiThreadMain, Thread::Awaited::ByOwner)) state = State::Running;
    }
    return state == State::Running;
}

bool stopGuiThread() {
    if (state == State::NotStarted) {
        state = State::Ended;
        released = true; // it has made nothing
    }
    if (state == State::Running) {
        state = State::Stopping;
        resumeGui();
        for (int step = 0; step < StopSteps && state != State::Ended; ++step) sleepMilliseconds(StepMilliseconds);
    }
    if (state != State::Ended) return false;
    if (std::exchange(released, true)) return true;

    releaseGuiLuaThread();
    const ToolkitLock lock;
    deleteToolkitImages();
    return true;
}

void pauseGui() {
    if (state != State::Running || readBackFailed || !holdsUnderLock([] { return GuiWindow::isAnyShown(); })) return;
    ++holdWaiters;
    const ScopeExit waited([] { --holdWaiters; });
    Hold none = Hold::None;
    hold.compare_exchange_strong(none, Hold::Requested);
    waitForGuiThread([] { return hold != Hold::Requested; });
}

void resumeGui() {
    hold = Hold::None;
    readBackFailed = false;
}

void waitForGuiThread(FunctionRef<bool()> condition) {
    const auto isOver = [&] {
        return condition() || state != State::Running || hold == Hold::Parked || callbackWaitsForCaller();
    };
    if (onGuiThread) return;
    for (int step = 0; step < PauseSteps && !holdsUnderLock(isOver); ++step) sleepMilliseconds(StepMilliseconds);
}

bool isGuiThread() {
    return onGuiThread;
}

} // namespace vek
