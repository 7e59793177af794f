#pragma once

#include "platform/gpu/device.h"

#include <array>
#include <bitset>

namespace vek {

/// The way to the device for render states, stage states, sampler states and textures. It remembers the last value
/// of each and drops a repeat. A state or stage out of range is refused.
class StateCache {
public:
    explicit StateCache(gpu::Device& device) : device_(device) {}

    void setRenderState(gpu::RenderState state, gpu::StateValue value) {
        if (renderStates_.changes(0, int(state), value)) device_.setRenderState(state, value);
    }
    void setTextureStageState(int stage, gpu::StageState state, gpu::StateValue value) {
        if (stageStates_.changes(stage, int(state), value)) device_.setStageState(stage, state, value);
    }
    void setSamplerState(int sampler, gpu::SamplerState state, gpu::StateValue value) {
        if (samplerStates_.changes(sampler, int(state), value)) device_.setSamplerState(sampler, state, value);
    }
    /// Null unbinds the stage.
    void setTexture(int stage, gpu::Texture* texture);

    /// Forgets every value. Whoever changes these states on the device itself, or restores them there, calls it after.
    void resetStateCache();

    void setZEnable(bool on) { setRenderState(gpu::RenderState::ZEnable, on); }
    void setZWriteEnable(bool on) { setRenderState(gpu::RenderState::ZWriteEnable, on); }
    void setDepthBias(gpu::StateValue bias) { setRenderState(gpu::RenderState::DepthBias, bias); }

    /// Which pixels may be drawn, by their stencil value. Any other number is `Off`, which also restores depth.
    enum class StencilMode { Off, Unmarked, Marked };
    void setStencilMode(StencilMode mode);

private:
    template <int Rows, int Columns> struct Table {
        std::array<gpu::StateValue, Rows * Columns> values;
        std::bitset<Rows * Columns> known;

        bool changes(int row, int column, gpu::StateValue value) {
            if (row < 0 || row >= Rows || column < 0 || column >= Columns) return false;
            const int slot = row * Columns + column;
            if (known[slot] && values[slot] == value) return false;
            known[slot] = true;
            values[slot] = value;
            return true;
        }
    };

    gpu::Device& device_;
    Table<1, gpu::RenderStateCount> renderStates_;
    Table<gpu::StageCount, gpu::StageStateCount> stageStates_;
    Table<gpu::StageCount, gpu::SamplerStateCount> samplerStates_;
    /// Watched, so that a new texture at the address of a destroyed one is not taken for it.
    std::array<Watch<gpu::Texture>, gpu::StageCount> textures_;
    std::bitset<gpu::StageCount> knownTextures_;
};

} // namespace vek
