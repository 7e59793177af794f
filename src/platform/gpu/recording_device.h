#pragma once

#include "platform/gpu/device.h"
#include "platform/gpu/pipeline_state.h"

namespace vek::gpu {

/// The half of the device that needs no OpenGL: it records the states, and which of them have changed.
class RecordingDevice : public Device {
public:
    void setRenderState(RenderState state, StateValue value) final;
    void setStageState(int stage, StageState state, StateValue value) final;
    void setSamplerState(int sampler, SamplerState state, StateValue value) final;
    void setTexture(int sampler, Texture* texture) final;
    void setTransform(TransformKind kind, const Matrix4& matrix) final;
    void setTextureTransform(int stage, const Matrix4& matrix) final;
    void setMaterial(const SurfaceMaterial& material) final;
    void setLight(int index, const Light& light) final;
    void enableLight(int index, bool enabled) final;
    void setShader(ShaderStage stage, Shader* shader) final;
    void setShaderConstants(ShaderStage stage, std::span<const Vector4> constants) final;
    const Matrix4& transform(TransformKind kind) const final { return state_.transform(kind); }
    void saveStates() final { saved_.push_back(state_); }
    void restoreStates() final;
    void setDefaultStates() final;

protected:
    const PipelineState& state() const { return state_; }
    const ShaderConstants& constants() const { return constants_; }
    void markChanged(Changes changes) { changes_ |= changes; }
    /// What has changed since the last call. A texture or shader that was destroyed while bound is a change too.
    Changes takeChanges();

private:
    template <class T> void record(T& place, const T& value, Changes changes);
    template <class State, int Count>
    void record(StateValues<State, Count>& states, State state, StateValue value, int sampler = 0);
    template <class State, int Count>
    void recordAll(StateValues<State, Count>& states, const StateValues<State, Count>& values, int sampler = 0);
    void recordAll(const PipelineState& wanted);
    void markTextureChanged(int sampler);

    PipelineState state_;
    ShaderConstants constants_;
    std::vector<PipelineState> saved_;
    Changes changes_ = Change::Everything;
    // One bit for each texture and each shader that was there when it was last looked at.
    uint32_t boundTextures_ = 0, boundShaders_ = 0;
};

} // namespace vek::gpu
