/*
 * Mirrors in `lightIds` what the device's light slots hold. For each light of a node the caller
 * tries `keep` first and `place` when that fails; both advance `nextSlot`, and `endNode` then cuts
 * `slotsFilled` back to it.
 */
#include "render/light_slots.h"

#include "render/render_device.h"

#include <array>

namespace vek {
namespace {

constexpr int SlotCount = 256;

std::array<int, SlotCount> lightIds;
int nextSlot = 0;
int slotsFilled = 0;
bool suspended = false;

bool isKnownType(gpu::LightType type) {
    return type >= gpu::LightType::Point && type <= gpu::LightType::Directional;
}

} // namespace

void LightSlots::reset() {
    beginNode();
    endNode();
}

void LightSlots::beginNode() {
    nextSlot = 0;
}

void LightSlots::endNode() {
    while (slotsFilled > nextSlot) {
        --slotsFilled;
        if (RenderDevice* renderer = RenderDevice::current()) renderer->device().enableLight(slotsFilled, false);
    }
}

bool LightSlots::keep(int lightId) {
    // With 7, 8, 9 in the slots and a node lit by 7 and 9, 7 is kept, 9 replaces 8 in slot 1, and
    // `endNode` switches slot 2 off.
    if (nextSlot == slotsFilled || lightIds[nextSlot] != lightId) return false;
    ++nextSlot;
    return true;
}

bool LightSlots::place(int lightId, const gpu::Light& light) {
    RenderDevice* renderer = RenderDevice::current();
    if (!renderer || suspended || nextSlot == SlotCount) return false;
    renderer->device().setLight(nextSlot, light);
    renderer->device().enableLight(nextSlot, isKnownType(light.type));
    lightIds[nextSlot++] = lightId;
    slotsFilled = std::max(slotsFilled, nextSlot);
    return true;
}

void LightSlots::onDeviceLost() {
    suspended = true;
}

void LightSlots::onDeviceReset() {
    suspended = false;
    // Forgets the ids from before the reset, or `keep` would vouch for lights set earlier.
    reset();
}

} // namespace vek
