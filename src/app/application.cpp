#include "app/application.h"

#include "app/script_interface.h"
#include "base/clock.h"
#include "base/data_archive.h"
#include "base/fatal.h"
#include "gui/gui_thread.h"
#include "media/sound_manager.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "render/font.h"
#include "render/image_registry.h"
#include "script/hand_offs.h"
#include "script/interpreter_lock.h"
#include "script/thread.h"

#include <filesystem>

namespace vek {

namespace {

constexpr const char* StartArchive = "startup.dat";
constexpr int FrameCounterPeriod = 6;

constexpr std::string_view BootChunk = R"(
    setresolution(1024, 768)
    setcaption("Vek")
    setfullscreen(true)
    setmaxmultisampling(0)
    pospone(true))";

void showError(const std::string& text) {
    if (!dialogsAvailable()) return; // the text is on standard error already
    const std::string title = Application::instance().name();
    const InterpreterLock::Dropped dropped;
    showMessageBox(BoxKind::Error, title, text);
}

} // namespace

Application::Application(const CommandLine& commandLine)
    : commandLine_(commandLine), host_(std::make_unique<ScriptHost>()) {
    instance_ = this;
    setFatalMessageBox(showError);
    EventManager::setClockReader([] { instance_->updateTime(); });
    registerBootInterface(*host_);

    std::error_code ignored;
    if (commandLine_.screenSaver != ScreenSaverMode::None) std::filesystem::current_path(programDirectory(), ignored);
}

Application::~Application() {
    FramePause::close();
    if (onExit_) onExit_->fire();

    SoundManager::shutDown();
    pauseGui();
    Font::deleteAll();
    stopGuiThread();
    waitForAllThreads();
    ImageRegistry::deleteAll();

    requestQuit(); // game objects then skip their "destroy"
    host_.reset();
    setFatalMessageBox(nullptr);
    instance_ = nullptr;
}

void Application::prepare() {}

void Application::start() {
    startTimer();
    if (host_->runBuffer(asBytes(BootChunk)) == RunResult::DidNotLoad)
        showMessageBox(BoxKind::Error, "Startup failure", "Unable to start program");
}

void Application::startGame() {
    host_.reset();
    host_ = std::make_unique<ScriptHost>();
    registerGameInterface(*host_);
    onPre_ = &host_->createGroup("onpre");
    render_ = &host_->createGroup("render");
    onPost_ = &host_->createGroup("onpost");
    perFrame_ = &host_->createGroup("perframe");
    onExit_ = &host_->createGroup("onexit");
    registerWindowApi(*host_);
    if (quitRequested()) return;

    startTimer();
    runFirstEntry();
}

bool Application::tick() {
    updateTime();
    frameClock.frameCounter = (frameClock.frameCounter + 1) % FrameCounterPeriod;

    host_->advance(float(frameClock.frameTime));
    runQueuedCalls();
    if (!frameClock.paused) perFrame_->fire();

    FramePause::serve();
    return !quitRequested();
}

void Application::runFirstEntry() {
    const bool opened = DataArchive::open(resolvePath(StartArchive));
    DataArchive::rememberName(StartArchive);
    if (!opened) reportProblem("cannot open %s: it is missing from the working directory, or empty", StartArchive);
    if (!opened || host_->runBuffer(DataArchive::readEntry()) != RunResult::Ran) markFailed();
}

void Application::startTimer() {
    clockStart_ = monotonicSeconds();
    frameClock.time = 0;
    updateTime();
}

void Application::updateTime() {
    if (frameClock.paused) return;
    const double time = monotonicSeconds() - clockStart_;
    frameClock.frameTime = std::max(time - frameClock.time, 0.0);
    frameClock.time = time;
}

/// What a queued function queues waits for the next tick, so that a function can queue itself.
void Application::runQueuedCalls() {
    for (size_t due = queuedCalls_.size(); due > 0 && !queuedCalls_.empty(); --due) {
        const std::string name = std::move(queuedCalls_.front());
        queuedCalls_.pop_front();
        host_->callGlobal(name);
    }
}

} // namespace vek
