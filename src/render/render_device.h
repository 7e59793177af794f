#pragma once

#include "render/state_cache.h"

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

    RenderDevice(std::unique_ptr<gpu::Device> device, const gpu::PresentParameters& parameters);
    ~RenderDevice();

    /// For all that the cache does not cover: transforms, lights, targets, resources and drawing.
    gpu::Device& device() { return *device_; }
    const gpu::Capabilities& capabilities() const { return device_->capabilities(); }
    /// Null while the device is lost, and where it has no such queries.
    gpu::OcclusionQuery* occlusionQuery() { return occlusionQuery_.get(); }
    /// Null while the device is lost. A reset replaces it, and any script callback may cause one.
    BackBufferTarget* backBuffer() { return nullptr; }

    bool isDeviceLost() const { return lost_; }
    bool isMultisampled() const { return parameters_.samples > 0; }
    /// The window's client size, or the chosen resolution in full screen.
    Size backBufferSize() const { return parameters_.size; }
    /// The size that the game asked for when the window was created, or later with `setwindow`.
    Size configuredSize() const { return configuredSize_; }

    Argb clearColour() const { return clearColour_; }
    void setClearColour(Argb colour) { clearColour_ = colour; }

private:
    static inline RenderDevice* current_ = nullptr;

    std::unique_ptr<gpu::Device> device_;
    std::unique_ptr<gpu::OcclusionQuery> occlusionQuery_;
    gpu::PresentParameters parameters_;
    Size configuredSize_;
    Argb clearColour_ = 0;
    bool lost_ = false;
};

} // namespace vek
