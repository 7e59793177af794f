#pragma once

#include "base/matrix.h"
#include "platform/gpu/resources.h"
#include "platform/gpu/states.h"

#include <array>

namespace vek::gpu {

/// The parts of the pipeline that are sent as a whole when anything in them has changed.
namespace Change {
enum : uint32_t {
    Depth = 1 << 0,
    Stencil = 1 << 1,
    Blending = 1 << 2,
    Raster = 1 << 3,
    Target = 1 << 4,
    Program = 1 << 5,
    Transforms = 1 << 6,
    Lighting = 1 << 7,
    StageValues = 1 << 8,
    PixelTests = 1 << 9, ///< the numbers of the fog and of the alpha test
    VertexConstants = 1 << 10,
    PixelConstants = 1 << 11,
    FirstSampler = 1 << 16, ///< one bit for each sampler, with its texture
    Everything = ~0u,
};
}
using Changes = uint32_t;

/// What a state starts as, which values it takes, and what it bears on. A state that does not exist bears on nothing.
struct StateRule {
    StateValue initial;
    uint32_t lowest = 0, highest = 0;
    Changes changes = 0;

    bool accepts(StateValue value) const { return changes && value.bits >= lowest && value.bits <= highest; }
};

const StateRule& ruleOf(RenderState state);
const StateRule& ruleOf(StageState state);
const StateRule& ruleOf(SamplerState state);

template <class State, int Count> struct StateValues {
    std::array<StateValue, Count> values;

    StateValues() {
        for (int state = 0; state < Count; ++state) values[state] = ruleOf(State(state)).initial;
    }
    StateValue operator[](State state) const { return values[int(state)]; }
    bool isOn(State state) const { return values[int(state)].bits != 0; }
};

using RenderStates = StateValues<RenderState, RenderStateCount>;
using StageStates = StateValues<StageState, StageStateCount>;
using SamplerStates = StateValues<SamplerState, SamplerStateCount>;

/// All that decides how a draw looks, apart from its target and the shaders' constants. A new one has the defaults.
struct PipelineState {
    PipelineState();

    const Matrix4& transform(TransformKind kind) const { return transforms[int(kind)]; }
    const Shader* shader(ShaderStage stage) const { return shaders[int(stage)].get(); }

    RenderStates render;
    std::array<StageStates, StageCount> stages;
    std::array<SamplerStates, SamplerCount> samplers;
    std::array<Watch<Texture>, SamplerCount> textures;
    std::array<Matrix4, 3> transforms;
    std::array<Matrix4, StageCount> textureTransforms;
    SurfaceMaterial material;
    std::array<Light, LightCount> lights;
    std::array<bool, LightCount> lightsOn = {};
    std::array<Watch<Shader>, 2> shaders;
};

using ShaderConstants = std::array<std::vector<Vector4>, 2>;

} // namespace vek::gpu
