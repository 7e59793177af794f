#include "app/device_hooks.h"

#include "render/light_slots.h"
#include "render/material.h"
#include "render/texture_set.h"
#include "world/document.h"
#include "world/occlusion_pass.h"

namespace vek {

std::span<const DeviceHooks> deviceHooks() {
    static constexpr DeviceHooks Hooks[] = {
        {TextureSet::onDeviceLostAll, TextureSet::onDeviceResetAll},
        {nullptr, Document3D::onDeviceResetAll},
        {releaseOcclusionPass, nullptr},
        {nullptr, resetMaterialStageCache},
        {LightSlots::onDeviceLost, LightSlots::onDeviceReset},
    };
    return Hooks;
}

} // namespace vek
