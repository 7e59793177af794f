/*
 * Lights the opaque nodes in a pass of its own and adds the result to the picture. First the
 * specular target is cleared, then both targets are filled in one round of drawing. After that the
 * nodes are drawn with their own materials into the back buffer, and two full-screen quads add the
 * targets on top. The steps share one override material, which each helper hands back without its
 * effect or texture.
 */
#include "world/lighting_pass.h"

#include "base/scoped.h"
#include "render/back_buffer_target.h"
#include "render/draw_2d.h"
#include "render/material.h"
#include "render/render_device.h"
#include "render/render_texture.h"
#include "render/screen_copy_texture.h"
#include "render/shader_set.h"
#include "world/mesh_placeholder.h"
#include "world/visible_set.h"

namespace vek {
namespace {

void clearWithoutChain(RenderTexture& target) {
    // Switched off for this scope only; the former value returns even when begin() fails.
    const ScopedValue chains(chainedTargetsOn, false);
    if (target.begin()) target.end(false);
}

void drawIntoTargets(const VisibleSet& visible, ShaderSet& shaderSet, RenderTexture& diffuse, RenderTexture& specular) {
    // Leaves before the clean-up below is set up, so end() is not called for a target that did not
    // begin.
    if (!diffuse.begin()) return;
    RenderDevice& device = *RenderDevice::current();
    Material& material = sharedOverrideMaterial();
    // Runs after the last node is drawn. The second target is detached before the first one ends,
    // so that later drawing cannot reach it.
    const ScopeExit finish([&] {
        material.setEffect(nullptr);
        resetMaterialStageCache();
        device.device().setSecondRenderTarget(nullptr);
        diffuse.end(true);
    });
    device.setRenderState(gpu::RenderState::CullMode, gpu::Cull::CounterClockwise);
    // begin() has made diffuse the first target; with this second one a single draw call fills
    // both.
    device.device().setSecondRenderTarget(specular.deviceTexture());
    material.setEffect(shaderSet.effect(0, 0));
    material.editSettings().blending = false;
    // An effect with pixel shaders would otherwise inherit the blending of whatever was drawn before.
    material.apply(0);
    shaderSet.bindTextures();
    visible.forEachOpaqueNode([&](MeshPlaceholder& node) { node.drawWith(material); });
}

void setOverrideTexture(Texture* texture, bool blending) {
    Material& material = sharedOverrideMaterial();
    Material::Settings& settings = material.editSettings();
    settings.blending = blending;
    // One and one is plain addition: 0.3 in the picture and 0.4 from the texture give 0.7.
    settings.sourceBlend = settings.destinationBlend = gpu::Blend::One;
    material.setTexture(Material::BaseSlot, texture);
    material.disable();
}

void addOverPicture(RenderTexture& diffuse, RenderTexture& specular) {
    RenderDevice& device = *RenderDevice::current();
    // The quads must cover every pixel whatever its depth, and must leave the depth of the scene
    // intact for later drawing.
    device.setZWriteEnable(false);
    device.setZEnable(false);
    for (Texture* texture : {&diffuse, &specular}) {
        setOverrideTexture(texture, true);
        drawFullScreenQuad(sharedOverrideMaterial());
    }
    // Releases the target and turns blending off, since the shared material is used elsewhere too.
    setOverrideTexture(nullptr, false);
    // Both depth states are switched on, not put back to what they were before.
    device.setZWriteEnable(true);
    device.setZEnable(true);
}

} // namespace

void renderLightingPass(const VisibleSet& visible, ShaderSet& shaderSet) {
    BackBufferTarget* backBuffer = RenderDevice::current()->backBuffer();
    if (!backBuffer) return;
    const Ref<RenderTexture> diffuse = backBuffer->diffuseTarget(), specular = backBuffer->specularTarget();
    // Both targets are needed, and the two references hold them until the pass is over.
    if (!diffuse || !specular) return;
    // The pass belongs to drawing the scene: its targets interrupt the back buffer, but the frame goes on.
    const ScopedValue keepCopy(screenCopyOn, false);

    // Needs its own step because drawIntoTargets() begins diffuse alone.
    clearWithoutChain(*specular);
    drawIntoTargets(visible, shaderSet, *diffuse, *specular);
    // Tested this late so that both targets are renewed even when nothing opaque is visible.
    if (!visible.hasOpaque()) return;
    visible.forEachOpaqueNode([](MeshPlaceholder& node) { node.draw(); });
    // Specular was filled as a second target, without a begin and end of its own that would run
    // its chain. This has to come before the target is added to the picture.
    specular->runChain();
    addOverPicture(*diffuse, *specular);
}

} // namespace vek
