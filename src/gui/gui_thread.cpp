#include "gui/gui_thread.h"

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
thread_local bool onGuiThread = false;

void rest(int milliseconds) {
    const ToolkitUnlock unlocked;
    sleepMilliseconds(milliseconds);
}

/// Stays for one hold only, so that a script which holds the thread in every frame still lets dialogs work.
void parkIfAsked() {
    Hold asked = Hold::Requested;
    if (!hold.compare_exchange_strong(asked, Hold::Parked)) return;
    while (hold == Hold::Parked && state == State::Running) rest(StepMilliseconds);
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
    return Thread::isMain() && FramePause::isRequested() && isGuiCallbackRunning();
}

} // namespace

bool startGuiThread() {
    if (state == State::NotStarted) {
        const ToolkitLock lock;
        Fl::visible_focus(false);
        if (Thread::start(guiThreadMain)) state = State::Running;
    }
    return state == State::Running;
}

void stopGuiThread() {
    if (state != State::Running) {
        state = State::Ended;
        return;
    }
    state = State::Stopping;
    resumeGui();
    for (int step = 0; step < StopSteps && state != State::Ended; ++step) sleepMilliseconds(StepMilliseconds);
    if (state != State::Ended) return;

    releaseGuiLuaThread();
    const ToolkitLock lock;
    deleteToolkitImages();
}

void pauseGui() {
    if (state != State::Running || readBackFailed || !holdsUnderLock([] { return GuiWindow::isAnyShown(); })) return;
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
