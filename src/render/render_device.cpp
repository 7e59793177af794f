/*
 * Keeps one graphics device usable across losses. The back buffer and whatever the hooks look
 * after exist between restoreDeviceObjects and invalidateDeviceObjects, and a non-null backBuffer_
 * marks that span. A failed present sets lost_ and runs the lost pass; later calls of renderFrame
 * then try a reset instead of drawing, until one succeeds.
 */
#include "render/render_device.h"

#include "platform/window.h"
#include "render/back_buffer_target.h"
#include "render/camera_state.h"
#include "script/interpreter_lock.h"
#include "script/script_host.h"

namespace vek {

namespace {

EventGroup& postRenderGroup() {
    constexpr std::string_view Name = "gPostRenderEvent";
    EventGroup* existing = ScriptHost::main().findGroup(Name);
    return existing ? *existing : ScriptHost::main().createGroup(Name);
}

/// The size that a driver which refuses an odd window is most likely to take.
Size fourByThree(Size size) {
    // Clearing the lowest bit makes the height even, and the width given is ignored: 1366 by 769
    // becomes 1024 by 768.
    const int height = size.height & ~1;
    return {height * 4 / 3, height};
}

} // namespace

std::unique_ptr<RenderDevice> RenderDevice::create(AppWindow& window, const DeviceSettings& settings,
                                                   std::span<const DeviceHooks> hooks) {
    auto device = gpu::Device::create(window.handle(), {settings.size});
    if (!device) return nullptr;
    return std::unique_ptr<RenderDevice>(new RenderDevice(window, std::move(device), settings, hooks));
}

RenderDevice::RenderDevice(AppWindow& window, std::unique_ptr<gpu::Device> device, const DeviceSettings& settings,
                           std::span<const DeviceHooks> hooks)
    : StateCache(*device), window_(window), device_(std::move(device)), hooks_(hooks),
      settings_(settings), parameters_{settings.size}, postRender_(&postRenderGroup()), configuredSize_(settings.size) {
    // Set before any device object is made, because code such as RenderTexture::onDeviceReset
    // finds the device through current().
    current_ = this;
    InterpreterLock::setHandOverHook([] { current_->device_->leaveThread(); });
    // Which sample counts there are is known only now that the device exists.
    if (chooseMultisampling(settings.maxMultisampling, capabilities()) > 0) reset(settings);
    else restoreDeviceObjects();
}

RenderDevice::~RenderDevice() {
    // The lost hooks run while current() still answers. The hand-over hook has to go before
    // current_ is cleared, because it dereferences that pointer.
    invalidateDeviceObjects();
    InterpreterLock::setHandOverHook(nullptr);
    ScriptHost::main().removeGroup(*postRender_);
    current_ = nullptr;
}

bool RenderDevice::reset(const DeviceSettings& settings) {
    settings_ = settings;
    invalidateDeviceObjects();
    lost_ = !resetBackBuffer();
    if (!lost_) restoreDeviceObjects();
    return !lost_;
}

/// Asks twice for what the settings say. A window then makes do with another size, and last without multisampling.
bool RenderDevice::resetBackBuffer() {
    const int samples = chooseMultisampling(settings_.maxMultisampling, capabilities());
    // parameters_ changes only on success, so after a refusal backBufferSize and isMultisampled
    // still describe what the device last took.
    const auto attempt = [&](const gpu::PresentParameters& parameters) {
        if (!device_->reset(parameters)) return false;
        parameters_ = parameters;
        return true;
    };
    if (attempt({settings_.size, samples}) || attempt({settings_.size, samples})) return true;
    const Size plainSize = fourByThree(settings_.size);
    return settings_.windowed && (attempt({plainSize, samples}) || attempt({plainSize, 0}));
}

void RenderDevice::restoreDeviceObjects() {
    // Takes the accepted size, which differs from settings_.size after a fallback. The back buffer
    // exists before the first reset hook runs.
    backBuffer_ = std::make_unique<BackBufferTarget>(parameters_.size);
    backBuffer_->applyDefaultStates();
    if (capabilities().occlusionQueries) occlusionQuery_ = device_->createOcclusionQuery();
    for (const DeviceHooks& hooks : hooks_)
        if (hooks.reset) hooks.reset();
}

void RenderDevice::invalidateDeviceObjects() {
    if (!backBuffer_) return; // the two passes alternate, however often a reset fails
    occlusionQuery_.reset();
    for (const DeviceHooks& hooks : hooks_)
        if (hooks.lost) hooks.lost();
    resetStateCache();
    backBuffer_.reset();
}

void RenderDevice::renderFrame(FunctionRef<void()> draw) {
    ++frames_;
    if (lost_) {
        // Even when this reset succeeds the frame is skipped, and drawing resumes with the next
        // call.
        if (device_->status() != gpu::DeviceStatus::Lost) reset(settings_);
        return;
    }
    if (window_.isMinimised()) return;

    lastAmbientSceneId = 0;
    backBuffer_->begin();
    draw();
    postRender_->fire();
    // A reset from within the drawing or the event may have been refused, which leaves backBuffer_
    // null.
    if (lost_) return;
    backBuffer_->end(false);
    present();
}

void RenderDevice::present() {
    const bool shown = device_->present([](FunctionRef<void()> wait) {
        const InterpreterLock::Dropped dropped;
        wait();
    });
    if (shown) return;
    // Set before the lost pass, so that a hook asking isDeviceLost already gets true.
    lost_ = true;
    invalidateDeviceObjects();
}

} // namespace vek
