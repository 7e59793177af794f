/*
 * Holds the table of what each render, stage and sampler state starts as, which values it accepts
 * and which part of the pipeline it bears on. The describe() functions state the rules, lookUp()
 * turns them into arrays at compile time, and ruleOf() reads those. A new PipelineState fills its
 * values from the same rules, after which its constructor sets the defaults that differ from stage
 * to stage. A state that gets a wrong change group here would be stored without its effect being
 * sent, so the group must match the code that uses the state.
 */
#include "platform/gpu/pipeline_state.h"

namespace vek::gpu {

namespace {

constexpr uint32_t AllBits = ~0u;
constexpr uint32_t AllChannels = 15;

// From 0 to AllBits no value is refused. This suits switches, colours, masks and floats, whose
// bits have no useful order to check.
constexpr StateRule any(StateValue initial, Changes changes) {
    return {initial, 0, AllBits, changes};
}

// Both ends are included, and every number between them passes, so the choices must follow one
// another without gaps.
template <class Choice> constexpr StateRule choice(Choice initial, Choice lowest, Choice highest, Changes changes) {
    return {initial, uint32_t(lowest), uint32_t(highest), changes};
}

constexpr StateRule comparison(Compare initial, Changes changes) {
    return choice(initial, Compare::Never, Compare::Always, changes);
}

constexpr StateRule blendFactor(Blend initial) {
    return choice(initial, Blend::Zero, Blend::InvBlendFactor, Change::Blending);
}

constexpr StateRule colourSource(MaterialSource initial) {
    return choice(initial, MaterialSource::Material, MaterialSource::Colour2, Change::Program);
}

// Numbers without a case fall through to the empty rule at the end. Its change set is 0, which
// makes accepts() refuse whatever value is offered.
constexpr StateRule describe(RenderState state) {
    using enum RenderState;
    switch (state) {
    case ZEnable:
    case ZWriteEnable: return any(true, Change::Depth);
    case ZFunc: return comparison(Compare::LessEqual, Change::Depth);
    case DepthBias:
    case SlopeScaleDepthBias: return any(0.f, Change::Depth);

    case StencilEnable:
    case TwoSidedStencilMode:
    // Takes any number, although only the low eight bits are used when it is sent.
    case StencilRef: return any(0, Change::Stencil);
    case StencilMask:
    // Starts with every bit set, so that nothing is masked out of the comparison or the write.
    case StencilWriteMask: return any(AllBits, Change::Stencil);
    case StencilFunc:
    case CcwStencilFunc: return comparison(Compare::Always, Change::Stencil);
    case StencilFail:
    case StencilZFail:
    case StencilPass:
    case CcwStencilFail:
    case CcwStencilZFail:
    // The highest operation is the last of the eight entries in the table that translates them, so
    // no accepted value reads past its end.
    case CcwStencilPass: return choice(StencilOp::Keep, StencilOp::Keep, StencilOp::Decrement, Change::Stencil);

    case AlphaBlendEnable:
    case SeparateAlphaBlendEnable: return any(false, Change::Blending);
    case SrcBlend:
    case SrcBlendAlpha: return blendFactor(Blend::One);
    case DestBlend:
    case DestBlendAlpha: return blendFactor(Blend::Zero);
    case BlendOp:
    case BlendOpAlpha: return choice(BlendOp::Add, BlendOp::Add, BlendOp::Max, Change::Blending);
    // As a colour, all bits set is opaque white, which leaves a multiplication unchanged.
    case BlendFactor: return any(AllBits, Change::Blending);
    // 15 is 1 + 2 + 4 + 8, one bit for each channel.
    case ColourWriteEnable:
    case ColourWriteEnable1: return any(AllChannels, Change::Blending);

    case FillMode: return choice(Fill::Solid, Fill::Point, Fill::Solid, Change::Raster);
    case CullMode: return choice(Cull::CounterClockwise, Cull::None, Cull::CounterClockwise, Change::Raster);
    case DitherEnable: return any(false, Change::Raster);
    case MultisampleAntialias: return any(true, Change::Raster);
    case PointSize: return any(1.f, Change::Raster);

    // From here to the material sources, states bear on the program itself. Changing one can call
    // for another program, which costs far more than sending a number.
    case ShadeMode: return choice(Shade::Gouraud, Shade::Flat, Shade::Gouraud, Change::Program);
    case AlphaFunc: return comparison(Compare::Always, Change::Program);
    case AlphaTestEnable:
    case FogEnable:
    case SpecularEnable:
    case NormalizeNormals: return any(false, Change::Program);
    case Lighting:
    case ColourVertex:
    case LocalViewer: return any(true, Change::Program);
    case FogTableMode:
    case FogVertexMode: return choice(Fog::None, Fog::None, Fog::Linear, Change::Program);
    case DiffuseMaterialSource: return colourSource(MaterialSource::Colour1);
    case SpecularMaterialSource: return colourSource(MaterialSource::Colour2);
    case AmbientMaterialSource:
    case EmissiveMaterialSource: return colourSource(MaterialSource::Material);

    // The numbers of the fog and the alpha test are apart from the switches above, so a new fog
    // colour or reference marks PixelTests and not Program.
    case AlphaRef:
    case FogColour:
    // The fog start is a float, but zero has the same bits as an integer and as a float.
    case FogStart: return any(0, Change::PixelTests);
    case FogEnd:
    // Written as a float on purpose: an integer 1 would have the bits of a tiny number close to 0.
    case FogDensity: return any(1.f, Change::PixelTests);
    case TextureFactor: return any(AllBits, Change::StageValues);
    case Ambient: return any(0, Change::Lighting);
    }
    return {};
}

constexpr StateRule describe(StageState state) {
    using enum StageState;
    switch (state) {
    case ColourOp:
    // Disabled is right for the later stages; the PipelineState constructor turns on stage 0.
    case AlphaOp: return choice(TextureOp::Disable, TextureOp::Disable, TextureOp::Lerp, Change::Program);
    case ColourArg1:
    // Arguments are not held to a range, so code that reads them must cope with any bits.
    case AlphaArg1: return any(TextureArg::Texture, Change::Program);
    case ColourArg0:
    case ColourArg2:
    case AlphaArg0:
    case AlphaArg2:
    case ResultArg: return any(TextureArg::Current, Change::Program);
    case TexCoordIndex:
    case TextureTransformFlags: return any(0, Change::Program);
    case BumpEnvMat00:
    case BumpEnvMat01:
    case BumpEnvMat10:
    case BumpEnvMat11:
    case BumpEnvLuminanceScale:
    case BumpEnvLuminanceOffset:
    // Values, unlike the operations and arguments above, do not bear on the choice of program.
    case Constant: return any(0, Change::StageValues);
    }
    return {};
}

constexpr StateRule describe(SamplerState state) {
    using enum SamplerState;
    switch (state) {
    case AddressU:
    case AddressV:
    // The rule is shared by all samplers and names the bit of the first. Sampler 3 has its bit
    // three places higher, at 1 << 19.
    case AddressW: return choice(Address::Wrap, Address::Wrap, Address::MirrorOnce, Change::FirstSampler);
    case MagFilter:
    case MinFilter: return choice(Filter::Point, Filter::None, Filter::Anisotropic, Change::FirstSampler);
    // Starts as None, so smaller levels are not used until a filter is chosen.
    case MipFilter: return choice(Filter::None, Filter::None, Filter::Anisotropic, Change::FirstSampler);
    case BorderColour:
    case MipLodBias:
    case MaxMipLevel: return any(0, Change::FirstSampler);
    // An integer count, unlike the float defaults of 1 among the render states.
    case MaxAnisotropy: return any(1, Change::FirstSampler);
    }
    return {};
}

// Each pair of Count and State gets a table of its own, built at compile time. The returned
// reference stays valid as long as the program runs.
template <int Count, class State> const StateRule& lookUp(State state) {
    static constexpr auto Rules = [] {
        std::array<StateRule, Count> rules;
        // Goes through every number, including those that name no state, so gaps in the numbering
        // get the empty rule.
        for (int index = 0; index < Count; ++index) rules[index] = describe(State(index));
        return rules;
    }();
    constexpr int NoState = 0;
    // The cast makes a negative number huge: -1 becomes 4294967295, fails the comparison and lands
    // on entry 0 like anything past the end.
    return Rules[unsigned(state) < Count ? int(state) : NoState];
}

} // namespace

const StateRule& ruleOf(RenderState state) {
    return lookUp<RenderStateCount>(state);
}

const StateRule& ruleOf(StageState state) {
    return lookUp<StageStateCount>(state);
}

const StateRule& ruleOf(SamplerState state) {
    return lookUp<SamplerStateCount>(state);
}

// The members have already taken their initial values from the rules. Those are the same for every
// stage, so what differs between stages is set here.
PipelineState::PipelineState() {
    // Stage 0 multiplies the texture's colour with the current one, but takes alpha from its first
    // argument alone, which starts as the texture.
    stages[0].values[int(StageState::ColourOp)] = TextureOp::Modulate;
    stages[0].values[int(StageState::AlphaOp)] = TextureOp::SelectArg1;
    // Each stage starts with the coordinate set of its own number, so stage 3 reads set 3.
    for (int stage = 0; stage < StageCount; ++stage) stages[stage].values[int(StageState::TexCoordIndex)] = stage;
    // Every light gets a usable description, white and shining along +z, but `lightsOn` starts
    // false, so none shines until it is switched on.
    lights.fill({.type = LightType::Directional, .diffuse = {1, 1, 1, 0}, .direction = {0, 0, 1}});
}

} // namespace vek::gpu
