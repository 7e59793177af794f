/*
 * Skips texture binds that the device already has, and turns a stencil mode into render states
 * that pass through the same kind of filter.
 */
#include "render/state_cache.h"

namespace vek {

using enum gpu::RenderState;

void StateCache::setTexture(int stage, gpu::Texture* texture) {
    if (stage < 0 || stage >= gpu::StageCount) return;
    // After a reset the old pointer may still match, so the cleared known bit is what forces the
    // bind through.
    if (knownTextures_[stage] && textures_[stage] == texture) return;
    knownTextures_[stage] = true;
    textures_[stage] = texture;
    device_.setTexture(stage, texture);
}

void StateCache::resetStateCache() {
    renderStates_.known.reset();
    stageStates_.known.reset();
    samplerStates_.known.reset();
    knownTextures_.reset();
}

void StateCache::setStencilMode(StencilMode mode) {
    const bool marked = mode == StencilMode::Marked;
    const bool stencil = marked || mode == StencilMode::Unmarked;
    setRenderState(StencilEnable, stencil);
    setZWriteEnable(!stencil);
    setZEnable(!stencil);
    if (!stencil) return setRenderState(ShadeMode, gpu::Shade::Gouraud);
    // With the reference at 1, marked passes for 1 <= value and then zeroes the pixel; unmarked
    // passes for 1 > value, which is 0 alone.
    setRenderState(StencilFunc, marked ? gpu::Compare::LessEqual : gpu::Compare::Greater);
    setRenderState(StencilPass, marked ? gpu::StencilOp::Zero : gpu::StencilOp::Keep);
    setRenderState(StencilRef, 1);
}

} // namespace vek
