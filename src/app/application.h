#pragma once

#include "app/command_line.h"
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

    /// One frame. Returns whether the program goes on.
    bool tick();

    /// The next tick calls that global function, after its timers.
    void queueCall(std::string_view name) { queuedCalls_.emplace_back(name); }

private:
    void runFirstEntry();
    void startTimer();
    void updateTime();
    void runQueuedCalls();

    static inline Application* instance_ = nullptr;

    CommandLine commandLine_;
    std::unique_ptr<ScriptHost> host_;
    Ref<EventGroup> onPre_, render_, onPost_, perFrame_, onExit_;
    std::deque<std::string> queuedCalls_;
    double clockStart_ = 0;
};

} // namespace vek
