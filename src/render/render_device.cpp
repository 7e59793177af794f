#include "render/render_device.h"

namespace vek {

RenderDevice::RenderDevice(std::unique_ptr<gpu::Device> device, const gpu::PresentParameters& parameters)
    : StateCache(*device), device_(std::move(device)), occlusionQuery_(device_->createOcclusionQuery()),
      parameters_(parameters), configuredSize_(parameters.size) {
    current_ = this;
}

RenderDevice::~RenderDevice() {
    current_ = nullptr;
}

} // namespace vek
