/*
 * Translates script codes into settings of the render device and of the current render target. In
 * setDeviceState argument 1 names the setting and argument 2 usually holds its value. Device
 * changes go through change, which skips them while there is no device; clearing on begin belongs
 * to the render target and is declined without one.
 */
#include "api/device_api.h"

#include "api/codes.h"
#include "render/effect.h"
#include "render/render_device.h"
#include "render/render_target.h"
#include "render/shadow_extrusion.h"

namespace vek::api {

namespace {

/// Before there is a window, a change is accepted and has no effect.
int change(const auto& action) {
    if (RenderDevice* device = RenderDevice::current()) action(*device);
    return 0;
}

int setLighting(bool on) {
    return change([&](RenderDevice& device) { device.setRenderState(gpu::RenderState::Lighting, on); });
}

// Three codes choose a stencil mode and leave the depth test alone. Any other code sets the depth
// test, and just Off disables it: 311 selects Marked, 2051 turns the test on, 2052 turns it off.
void setDepthOrStencilTest(RenderDevice& device, DeviceCode code) {
    using enum RenderDevice::StencilMode;
    switch (code) {
    case DeviceCode::WhereLit: return device.setStencilMode(Unmarked);
    case DeviceCode::WhereShadowed: return device.setStencilMode(Marked);
    case DeviceCode::Everywhere: return device.setStencilMode(Off);
    default: return device.setZEnable(code != DeviceCode::Off);
    }
}

} // namespace

int getShadowSupport(Args args) {
    // Every depth buffer that the device makes has a stencil part.
    return args.results(shadowExtrusionEffect && shadowExtrusionEffect->isCompiled());
}

int setDeviceState(Args args) {
    // For ClearColour argument 2 is the first colour channel, so this value goes unused there.
    const auto value = args.code<DeviceCode>(2);
    switch (args.code<SetCode>(1)) {
    case SetCode::ClearColour:
        return change([&](RenderDevice& device) {
            device.setClearColour(packArgb(0, args.integer(2), args.integer(3), args.integer(4)));
        });
    case SetCode::ClearOnBegin:
        if (RenderTarget* target = RenderTarget::current()) {
            target->setClearOnBegin(args.flag(2));
            return 0;
        }
        return Declined;
    case SetCode::Lighting:
        return value == DeviceCode::On || value == DeviceCode::Off ? setLighting(value == DeviceCode::On) : 0;
    // The same request with its arguments swapped: (2052, 258) turns lighting off just as (258,
    // 2052) does.
    case SetCode::Off: return value == DeviceCode::Lighting ? setLighting(false) : Declined;
    case SetCode::DepthTest: return change([&](RenderDevice& device) { setDepthOrStencilTest(device, value); });
    case SetCode::DepthWrite:
        return change([&](RenderDevice& device) { device.setZWriteEnable(value != DeviceCode::Off); });
    case SetCode::DepthBias: return change([&](RenderDevice& device) { device.setDepthBias(args.bits(2)); });
    default: return Declined;
    }
}

} // namespace vek::api
