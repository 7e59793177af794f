/*
 * Draws the opaque nodes once more, with one plain material, into a small off-screen target, where
 * each node runs its own visibility query and keeps the result. The target and material are made
 * on first use and kept between frames, until the release function drops them for a lost or
 * destroyed device.
 */
#include "world/occlusion_pass.h"

#include "base/scoped.h"
#include "render/material.h"
#include "render/render_device.h"
#include "render/render_texture.h"
#include "render/screen_copy_texture.h"
#include "world/mesh_placeholder.h"
#include "world/visible_set.h"

namespace vek {
namespace {

constexpr Size TargetSize = {320, 240};

// Made and released together with the material, so testing the target alone tells whether both
// exist.
Ref<RenderTexture> target;
Ref<Material> material;

void createTargetAndMaterial() {
    target = makeRef<RenderTexture>();
    target->createUnlisted("occlusion", TargetSize, gpu::Format::X8R8G8B8);
    material = makeRef<Material>();
}

} // namespace

void renderOcclusionPass(const VisibleSet& visible) {
    RenderDevice& device = *RenderDevice::current();
    // Comes before the creation below, so that no target is made on a lost device.
    if (device.isDeviceLost()) return;
    if (!target) createTargetAndMaterial();
    // Like the lighting pass, the test belongs to drawing the scene, and the frame goes on after it.
    const ScopedValue keepCopy(screenCopyOn, false);
    // A target that did not begin is not ended either; the scoped value still restores the screen
    // copy switch.
    if (!target->begin()) return;
    device.setRenderState(gpu::RenderState::FogEnable, false);
    device.setRenderState(gpu::RenderState::CullMode, gpu::Cull::CounterClockwise);
    // Queries run in the order of the walk, so a node can only be hidden by those drawn before it.
    visible.forEachOpaqueNode([](MeshPlaceholder& node) { node.testOcclusion(*material); });
    target->end(true);
}

void releaseOcclusionPass() {
    target = {};
    material = {};
}

} // namespace vek
