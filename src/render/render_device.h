#pragma once

#include "render/device_settings.h"
#include "render/state_cache.h"
#include "script/event_group.h"

#include <memory>
#include <span>

namespace vek {

class AppWindow;
class BackBufferTarget;

/// How a part of the program that holds device objects is told of a loss and of the reset after it. Either may be
/// null. The application lists these in one place, and both passes go through the list from its start.
struct DeviceHooks {
    void (*lost)() = nullptr;
    void (*reset)() = nullptr;
};

/// The program's one graphics device. It owns the back buffer, draws frames into it, and survives losing it.
class RenderDevice : public StateCache {
public:
    /// Null until the window has been created, and again late in shut-down.
    static RenderDevice* current() { return current_; }
    /// Null on failure. The window and the hooks outlive the device.
    static std::unique_ptr<RenderDevice> create(AppWindow& window, const DeviceSettings& settings,
                                                std::span<const DeviceHooks> hooks);
    ~RenderDevice();

    /// For all that the cache does not cover: transforms, lights, targets, resources and drawing.
    gpu::Device& device() { return *device_; }
    const gpu::Capabilities& capabilities() const { return device_->capabilities(); }
    /// Null while the device is lost, and where it has no such queries.
    gpu::OcclusionQuery* occlusionQuery() { return occlusionQuery_.get(); }
    /// Null while the device is lost. A reset replaces it, and any script callback may cause one.
    BackBufferTarget* backBuffer() { return backBuffer_.get(); }

    bool isDeviceLost() const { return lost_; }
    bool isMultisampled() const { return parameters_.samples > 0; }
    /// The window's client size, or the chosen resolution in full screen.
    Size backBufferSize() const { return parameters_.size; }
    /// The size that the game asked for when the window was created, or later with `setwindow`.
    Size configuredSize() const { return configuredSize_; }
    void setConfiguredSize(Size size) { configuredSize_ = size; }

    Argb clearColour() const { return clearColour_; }
    void setClearColour(Argb colour) { clearColour_ = colour; }

    const DeviceSettings& settings() const { return settings_; }
    /// Makes the back buffer anew, with a lost pass before and a reset pass after. When the device refuses, it counts
    /// as lost, and the next frames try again.
    bool reset(const DeviceSettings& settings);

    /// Clears the back buffer, calls `draw`, fires "gPostRenderEvent" and shows the picture. While the device is lost
    /// it only tries to get it back, and while the window is minimised it does nothing.
    void renderFrame(FunctionRef<void()> draw);
    /// Counts the calls of `renderFrame`, which are one a tick, also while nothing can be drawn.
    uint64_t frameNumber() const { return frames_; }

private:
    RenderDevice(AppWindow& window, std::unique_ptr<gpu::Device> device, const DeviceSettings& settings,
                 std::span<const DeviceHooks> hooks);

    bool resetBackBuffer();
    void restoreDeviceObjects();
    void invalidateDeviceObjects();
    void present();

    static inline RenderDevice* current_ = nullptr;

    AppWindow& window_;
    std::unique_ptr<gpu::Device> device_;
    std::span<const DeviceHooks> hooks_;
    DeviceSettings settings_;
    gpu::PresentParameters parameters_; ///< what the device took, which may fall short of the settings
    std::unique_ptr<BackBufferTarget> backBuffer_;
    std::unique_ptr<gpu::OcclusionQuery> occlusionQuery_;
    Ref<EventGroup> postRender_;
    Size configuredSize_;
    Argb clearColour_ = 0;
    bool lost_ = false;
    uint64_t frames_ = 0;
};

} // namespace vek
