/*
 * Sets up the device for drawing to the window, counts shadow volumes in the stencil buffer, and
 * makes the lighting textures on demand. The shadow calls go in order: begin, set the first side,
 * draw, set the other side and draw again if asked to, end. Where a step leaves what is remembered
 * of the camera, lights or materials out of date, it empties that too.
 */
#include "render/back_buffer_target.h"

#include "render/camera_state.h"
#include "render/light_slots.h"
#include "render/material.h"
#include "render/render_device.h"
#include "render/screen_copy_texture.h"
#include "render/shadow_extrusion.h"

namespace vek {
namespace {

using gpu::RenderState;

constexpr uint32_t AllBits = 0xFFFFFFFF;

// They outlast the back buffer, which is made anew at each reset.
Ref<RenderTexture> diffuse, specular;

void setStates(std::initializer_list<std::pair<RenderState, gpu::StateValue>> states) {
    RenderDevice& renderer = *RenderDevice::current();
    for (const auto& [state, value] : states) renderer.setRenderState(state, value);
}

// A target that exists is given back even while the device is lost; only making one has to wait.
RenderTexture* lightingTarget(Ref<RenderTexture>& target, std::string_view name, Size size, bool clearDepth) {
    if (!target && !RenderDevice::current()->isDeviceLost()) {
        target = makeRef<RenderTexture>();
        target->createEmpty(name, size);
        target->setClearDepth(clearDepth);
    }
    return target.get();
}

} // namespace

void BackBufferTarget::applyDefaultStates() {
    RenderDevice& renderer = *RenderDevice::current();
    // What the cache remembers may no longer be on the device after a reset, so it is emptied
    // before the states are set.
    renderer.resetStateCache();
    setStates({{RenderState::ZEnable, true},
               {RenderState::DitherEnable, false},
               {RenderState::SpecularEnable, true},
               {RenderState::LocalViewer, true},
               {RenderState::Lighting, true},
               {RenderState::StencilEnable, false},
               {RenderState::Ambient, 0},
               {RenderState::CullMode, gpu::Cull::CounterClockwise},
               {RenderState::MultisampleAntialias, renderer.isMultisampled()}});
    for (int light = 0; light < gpu::LightCount; ++light) renderer.device().enableLight(light, false);
    for (int stage = 0; stage < gpu::StageCount; ++stage) {
        // Stage 0 reads the first set of texture coordinates, stage 1 the second, and so on.
        renderer.setTextureStageState(stage, gpu::StageState::TexCoordIndex, stage);
        renderer.setSamplerState(stage, gpu::SamplerState::MagFilter, gpu::Filter::Linear);
        renderer.setSamplerState(stage, gpu::SamplerState::MinFilter, gpu::Filter::Linear);
        renderer.setSamplerState(stage, gpu::SamplerState::MipFilter, gpu::Filter::Point);
    }
    // From here no camera's projection counts as being on the device.
    currentCamera = {};
}

void BackBufferTarget::enter(RenderDevice& renderer) {
    renderer.device().setRenderTarget(nullptr, nullptr);
    LightSlots::reset();
    resetMaterialStageCache();
    renderer.setDepthBias(0);
    renderer.setZWriteEnable(true);
    renderer.setZEnable(true);
}

void BackBufferTarget::leave() {
    unbindMaterialStages();
    if (screenCopyOn) ScreenCopyTexture::copyBackBuffer();
}

// Everything passes the stencil test, so depth alone decides what is counted. Depth is tested but
// not written, so that volumes do not hide one another. Colours stay as they are: writing is off,
// and the blend takes 0 of the source and 1 of the target. The stencil keeps its values until a
// side is set.
void BackBufferTarget::beginShadowStencil() {
    if (!shadowExtrusionEffect) return;
    setStates({{RenderState::StencilEnable, true},
               {RenderState::ZWriteEnable, false},
               {RenderState::ZEnable, true},
               {RenderState::StencilFunc, gpu::Compare::Always},
               {RenderState::ColourWriteEnable, 0},
               {RenderState::ShadeMode, gpu::Shade::Flat},
               {RenderState::StencilRef, 1},
               {RenderState::StencilMask, AllBits},
               {RenderState::StencilWriteMask, AllBits},
               {RenderState::AlphaBlendEnable, true},
               {RenderState::SrcBlend, gpu::Blend::Zero},
               {RenderState::DestBlend, gpu::Blend::One},
               {RenderState::StencilPass, gpu::StencilOp::Keep},
               {RenderState::StencilZFail, gpu::StencilOp::Keep},
               {RenderState::StencilFail, gpu::StencilOp::Keep},
               {RenderState::DepthBias, 0}});
}

bool BackBufferTarget::setShadowStencilSide(bool firstSide) {
    if (RenderDevice::current()->capabilities().twoSidedStencil) {
        setStates({{RenderState::CullMode, gpu::Cull::None},
                   {RenderState::StencilPass, gpu::StencilOp::Increment},
                   {RenderState::CcwStencilPass, gpu::StencilOp::Decrement},
                   {RenderState::TwoSidedStencilMode, true}});
        return false;
    }
    // Each pass counts the faces that culling leaves: the first adds, the second takes away. A
    // surface behind one face of each kind gets +1 - 1 = 0, and one between them, behind the first
    // kind only, keeps 1. Returning true for the first side asks for the second pass.
    setStates({{RenderState::CullMode, firstSide ? gpu::Cull::CounterClockwise : gpu::Cull::Clockwise},
               {RenderState::StencilPass, firstSide ? gpu::StencilOp::Increment : gpu::StencilOp::Decrement}});
    return firstSide;
}

// The stencil, blend and depth-write states are left as they are. The last material is forgotten,
// since states that it may have set have been overwritten.
void BackBufferTarget::endShadowStencil() {
    setStates({{RenderState::ColourWriteEnable, AllBits},
               {RenderState::CullMode, gpu::Cull::CounterClockwise},
               {RenderState::TwoSidedStencilMode, false}});
    lastAppliedMaterial = {};
}

RenderTexture* BackBufferTarget::diffuseTarget() {
    return lightingTarget(diffuse, "Diffuse", size_, true);
}

RenderTexture* BackBufferTarget::specularTarget() {
    return lightingTarget(specular, "Specular", size_, false);
}

void BackBufferTarget::releaseLightingTargets() {
    diffuse = specular = {};
}

} // namespace vek
