/*
 * Keeps the wanted pipeline state and gathers in `changes_` which parts of it have been touched.
 * Most setters store a value only if it is new, and then add the change bits that depend on it;
 * restoring and resetting go through the same setters, so they mark just the differences.
 * `takeChanges` hands the bits over and clears them, so its caller must act on them or mark them
 * again.
 */
#include "platform/gpu/recording_device.h"

#include <cstring>
#include <utility>

namespace vek::gpu {

namespace {

bool inRange(int index, int count) {
    return index >= 0 && index < count;
}

void setBit(uint32_t& bits, int index, bool on) {
    bits = (bits & ~(1u << index)) | uint32_t(on) << index;
}

} // namespace

template <class T> void RecordingDevice::record(T& place, const T& value, Changes changes) {
    if (place == value) return;
    place = value;
    changes_ |= changes;
}

template <class State, int Count>
void RecordingDevice::record(StateValues<State, Count>& states, State state, StateValue value, int sampler) {
    const StateRule& rule = ruleOf(state);
    // A value that the rule refuses is dropped and the old one stays. The shift tells samplers
    // apart: for sampler 3 the rule's bits move up three places.
    if (rule.accepts(value)) record(states.values[int(state)], value, rule.changes << sampler);
}

template <class State, int Count>
void RecordingDevice::recordAll(StateValues<State, Count>& states, const StateValues<State, Count>& values,
                                int sampler) {
    if (std::memcmp(&states, &values, sizeof states) == 0) return;
    for (int index = 0; index < Count; ++index)
        if (states.values[index] != values.values[index]) record(states, State(index), values.values[index], sampler);
}

void RecordingDevice::setRenderState(RenderState state, StateValue value) {
    record(state_.render, state, value);
}

void RecordingDevice::setStageState(int stage, StageState state, StateValue value) {
    if (inRange(stage, StageCount)) record(state_.stages[stage], state, value);
}

void RecordingDevice::setSamplerState(int sampler, SamplerState state, StateValue value) {
    if (inRange(sampler, SamplerCount)) record(state_.samplers[sampler], state, value, sampler);
}

void RecordingDevice::setTexture(int sampler, Texture* texture) {
    // If the bound texture was destroyed, setting null finds the place already null and returns;
    // `takeChanges` still notices by the bit in `boundTextures_`.
    if (!inRange(sampler, SamplerCount) || state_.textures[sampler] == texture) return;
    state_.textures[sampler] = texture;
    markTextureChanged(sampler);
}

void RecordingDevice::markTextureChanged(int sampler) {
    setBit(boundTextures_, sampler, bool(state_.textures[sampler]));
    // The program depends on whether a stage has a texture and whether that is a cube.
    changes_ |= Change::FirstSampler << sampler | Change::Program;
}

void RecordingDevice::setTransform(TransformKind kind, const Matrix4& matrix) {
    // Lights are sent in view space, and the kind of projection decides what the fog measures.
    constexpr Changes Also[] = {0, Change::Lighting, Change::Program};
    // `Also` is indexed by kind, so its entries must keep the order of TransformKind.
    record(state_.transforms[int(kind)], matrix, Change::Transforms | Also[int(kind)]);
}

void RecordingDevice::setTextureTransform(int stage, const Matrix4& matrix) {
    // The program key holds only how many coordinates the transform gives, not the matrix, so
    // Program is not marked.
    if (inRange(stage, StageCount)) record(state_.textureTransforms[stage], matrix, Change::StageValues);
}

void RecordingDevice::setMaterial(const SurfaceMaterial& material) {
    // A specular colour that becomes black, or stops being so, can switch highlights off or on,
    // hence Program.
    record(state_.material, material, Change::Lighting | Change::Program);
}

void RecordingDevice::setLight(int index, const Light& light) {
    if (inRange(index, LightCount)) record(state_.lights[index], light, Change::Lighting | Change::Program);
}

void RecordingDevice::enableLight(int index, bool enabled) {
    if (inRange(index, LightCount)) record(state_.lightsOn[index], enabled, Change::Lighting | Change::Program);
}

void RecordingDevice::setShader(ShaderStage stage, Shader* shader) {
    if (state_.shaders[int(stage)] == shader) return;
    state_.shaders[int(stage)] = shader;
    setBit(boundShaders_, int(stage), shader);
    changes_ |= Change::Program;
}

void RecordingDevice::setShaderConstants(ShaderStage stage, std::span<const Vector4> constants) {
    // Constants are replaced whole and marked without a comparison. They lie outside
    // PipelineState, so saving and restoring states does not touch them.
    constants_[int(stage)].assign(constants.begin(), constants.end());
    changes_ |= stage == ShaderStage::Vertex ? Change::VertexConstants : Change::PixelConstants;
}

void RecordingDevice::recordAll(const PipelineState& wanted) {
    recordAll(state_.render, wanted.render);
    for (int stage = 0; stage < StageCount; ++stage) {
        recordAll(state_.stages[stage], wanted.stages[stage]);
        setTextureTransform(stage, wanted.textureTransforms[stage]);
    }
    for (int sampler = 0; sampler < SamplerCount; ++sampler) {
        recordAll(state_.samplers[sampler], wanted.samplers[sampler], sampler);
        setTexture(sampler, wanted.textures[sampler].get());
    }
    for (int index = 0; index < LightCount; ++index) {
        setLight(index, wanted.lights[index]);
        enableLight(index, wanted.lightsOn[index]);
    }
    for (const TransformKind kind : {TransformKind::World, TransformKind::View, TransformKind::Projection})
        setTransform(kind, wanted.transform(kind));
    for (const ShaderStage stage : {ShaderStage::Vertex, ShaderStage::Pixel})
        setShader(stage, wanted.shaders[int(stage)].get());
    setMaterial(wanted.material);
}

void RecordingDevice::restoreStates() {
    if (saved_.empty()) return;
    // Popped only afterwards, as `recordAll` reads the saved state in place.
    recordAll(saved_.back());
    saved_.pop_back();
}

void RecordingDevice::setDefaultStates() {
    static const PipelineState Defaults;
    recordAll(Defaults);
}

Changes RecordingDevice::takeChanges() {
    // Visits the set bits from the lowest up, 0b101 giving samplers 0 and 2, and walks a copy
    // because `markTextureChanged` clears bits in the original. A set bit with no texture behind
    // it means that the texture went away while bound.
    for (uint32_t bound = boundTextures_; bound; bound &= bound - 1)
        if (const int sampler = std::countr_zero(bound); !state_.textures[sampler]) markTextureChanged(sampler);
    // Has to come before the exchange, so that a vanished shader counts in this call.
    record(boundShaders_, uint32_t(bool(state_.shaders[0])) | uint32_t(bool(state_.shaders[1])) << 1, Change::Program);
    return std::exchange(changes_, 0);
}

} // namespace vek::gpu
