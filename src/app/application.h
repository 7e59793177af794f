#pragma once

#include "app/command_line.h"
#include "app/main_window.h"
#include "app/window_events.h"
#include "script/script_host.h"

#include <deque>

namespace vek {

/// The spine of the process: it brings everything up in order, runs the frames, and takes everything down again.
/// Its name is the window's caption and the title of every box.
class Application : public NamedObject {
public:
    explicit Application(const CommandLine& commandLine);
    Application(const Application&) = delete;
    ~Application();

    static Application& instance() { return *instance_; }

    // Start-up, in this order.
    void prepare();
    /// Runs the boot chunk in the boot host.
    void start();
    /// Replaces the boot host by the game's, and runs the first entry of the start archive.
    void startGame();

    /// Leaves it to a script to call `createWindow`.
    void postponeWindow() { windowPostponed_ = true; }
    /// The window and all that hangs on it. Only the first call does anything.
    void createWindow();

    /// One frame. Returns whether the program goes on.
    bool tick();

    /// The next tick calls that global function, after its timers.
    void queueCall(std::string_view name) { queuedCalls_.emplace_back(name); }

    MainWindow& window() { return window_; }
    WindowEvents& windowEvents() { return windowEvents_; }

private:
    void stopThreads();
    [[noreturn]] static void endBesideDialogCallback();
    void showScreenSaverSettings();
    void runFrame(RenderDevice& device);
    void runFirstEntry();
    void startTimer();
    void updateTime();
    /// Even while paused.
    void readClock();
    void runQueuedCalls();

    static inline Application* instance_ = nullptr;

    CommandLine commandLine_;
    std::unique_ptr<ScriptHost> host_;
    MainWindow window_;
    WindowEvents windowEvents_{window_, commandLine_.screenSaver != ScreenSaverMode::None};
    bool windowPostponed_ = false, mayCreateWindow_ = true;
    Ref<EventGroup> onPre_, render_, onPost_, perFrame_, onExit_;
    std::deque<std::string> queuedCalls_;
    double clockStart_ = 0;
};

} // namespace vek
