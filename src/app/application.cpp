#include "app/application.h"

#include "api/transform_lock.h"
#include "app/device_hooks.h"
#include "app/notices.h"
#include "app/script_interface.h"
#include "base/clock.h"
#include "base/data_archive.h"
#include "base/fatal.h"
#include "base/file.h"
#include "gui/gui_thread.h"
#include "input/input.h"
#include "input/input_state.h"
#include "media/sound_manager.h"
#include "physics/physics_world.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "render/back_buffer_target.h"
#include "render/draw_2d.h"
#include "render/font.h"
#include "render/image_registry.h"
#include "render/light_slots.h"
#include "render/material.h"
#include "render/shader_set.h"
#include "render/shadow_extrusion.h"
#include "render/texture_set.h"
#include "script/hand_offs.h"
#include "script/interpreter_lock.h"
#include "script/thread.h"
#include "world/document.h"

#include <filesystem>

namespace vek {

namespace {

constexpr const char* StartArchive = "startup.dat";
constexpr int FrameCounterPeriod = 6;
constexpr int MillisecondsWhileLost = 100;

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
    // Setting the time reads the clock even while paused, which keeps the pause out of the next frame time.
    EventManager::setClockReader([] {
        instance_->readClock();
        instance_->windowEvents_.checkFocus();
    });
    FramePause::setOpenEditHook([](bool setAside) { setAside ? transformLock.setAside() : transformLock.takeUp(); });
    registerBootInterface(*host_);

    std::error_code ignored;
    if (commandLine_.screenSaver != ScreenSaverMode::None) std::filesystem::current_path(programDirectory(), ignored);
}

Application::~Application() {
    FramePause::close();
    if (onExit_) onExit_->fire();
    mayCreateWindow_ = false;

    SoundManager::shutDown();
    pauseGui();
    Document3D::deleteAll();
    ShaderSet::deleteAll();
    LightSlots::reset();
    BackBufferTarget::releaseLightingTargets();
    Effect::deleteAll(); // the shadow extrusion's among them
    TextureSet::deleteAll();
    shutdown2D();
    Font::deleteAll();

    shutdownInput();
    window_.destroy();

    stopGuiThread();
    waitForAllThreads();
    ImageRegistry::deleteAll();

    requestQuit(); // game objects then skip their "destroy"
    host_.reset();
    destroyPhysicsSpaces();
    stopVideo();
    setFatalMessageBox(nullptr);
    instance_ = nullptr;
}

void Application::prepare() {
    if (commandLine_.writesLicense) writeFile("license.txt", asBytes(Notices));
}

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
    windowEvents_.createInputGroups(*host_);
    registerWindowApi(*host_);
    if (!windowPostponed_) createWindow();
    if (quitRequested()) return;

    initPhysics();
    startTimer();
    runFirstEntry();
}

void Application::createWindow() {
    if (!std::exchange(mayCreateWindow_, false)) return;
    windowEvents_.createFocusGroups(*host_);
    if (commandLine_.screenSaver == ScreenSaverMode::Configure) return showScreenSaverSettings();

    window_.create(name(), commandLine_);
    initInput(*onPre_);
    if (!window_.createDevice(deviceHooks())) return;
    resetTextureStages();
    createShadowExtrusionEffect();
    window_.show();
    LightSlots::reset();
}

/// There are none to make, so the box only says whose screen saver this is.
void Application::showScreenSaverSettings() {
    const std::string text = name();
    const InterpreterLock::Dropped dropped;
    showMessageBox(BoxKind::Information, "ScreenSaver", text);
    requestQuit();
}

bool Application::tick() {
    updateTime();
    frameClock.frameCounter = (frameClock.frameCounter + 1) % FrameCounterPeriod;

    if (RenderDevice* device = RenderDevice::current()) runFrame(*device);
    else requestQuit();

    FramePause::serve();
    return !quitRequested();
}

void Application::runFrame(RenderDevice& device) {
    if (!device.isDeviceLost()) host_->advance(float(frameClock.frameTime));
    runQueuedCalls();
    windowEvents_.pumpMessages();
    if (!frameClock.paused && !device.isDeviceLost()) perFrame_->fire();
    device.renderFrame([this] {
        onPre_->fire();
        render_->fire();
        onPost_->fire();
    });
    if (device.isDeviceLost()) sleepMilliseconds(MillisecondsWhileLost);
    inputState.endTick();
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
    if (!frameClock.paused) readClock();
    windowEvents_.checkFocus();
}

void Application::readClock() {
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
