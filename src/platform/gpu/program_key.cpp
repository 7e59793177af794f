/*
 * Boils the pipeline state down to the bytes that decide a program's text, and compares and hashes
 * them. `of` starts from defaults and fills in what has an effect, each stage being a shader's
 * serial number or a description of fixed-function work. Combiners are described before texture
 * coordinates, because they settle which stages sample, and lighting before the specular sum,
 * which reads its highlights. What is left out keeps its default, so that ignored values do not
 * split programs.
 */
#include "platform/gpu/program_key.h"

#include "platform/gpu/stage_code.h"
#include "platform/gpu/vertex_input.h"

#include <algorithm>
#include <cstring>

namespace vek::gpu {

namespace {

constexpr uint32_t ArgumentModifiers = uint32_t(TextureArg::Complement) | uint32_t(TextureArg::AlphaReplicate);
constexpr uint32_t ArgumentSource = uint32_t(TextureArg::Complement) - 1;
constexpr CombinerKey KeepCurrent = {TextureOp::SelectArg1, {0, uint8_t(TextureArg::Current), 0}};

bool readsArgument(TextureOp operation, int argument) {
    using enum TextureOp;
    // The bump operations take no arguments; `readsTexture` counts them as reading the texture
    // instead.
    if (operation == BumpEnvMap || operation == BumpEnvMapLuminance) return false;
    if (argument == 0) return operation == MultiplyAdd || operation == Lerp;
    if (argument == 1) return operation != SelectArg2;
    return operation != SelectArg1 && operation != Premodulate;
}

bool readsTexture(const CombinerKey& combiner) {
    using enum TextureOp;
    const auto isTexture = [](uint8_t argument) {
        return TextureArg(argument & ArgumentSource) == TextureArg::Texture;
    };
    // Four operations read the texture without naming it as an argument. Arguments that the
    // operation ignores are already 0 here, so a leftover value has no say.
    return std::ranges::any_of(combiner.arguments, isTexture) ||
           std::ranges::count(
               std::array{BlendTextureAlpha, BlendTextureAlphaPremultiplied, BumpEnvMap, BumpEnvMapLuminance},
               TextureOp(combiner.operation));
}

/// An operation that is disabled, or lacks its texture, hands on what it was given.
CombinerKey combinerKey(StateValue operation, const std::array<StateValue, 3>& arguments, bool hasTexture) {
    CombinerKey key{operation.as<TextureOp>()};
    for (int index = 0; index < 3; ++index)
        if (readsArgument(key.operation, index))
            key.arguments[index] = uint8_t(arguments[index].bits & (ArgumentSource | ArgumentModifiers));
    // The key must be filled in before `readsTexture` can judge it. Lerp with a Texture argument
    // and no texture bound becomes SelectArg1 of Current, the same bytes as Disable gives.
    return key.operation == TextureOp::Disable || (!hasTexture && readsTexture(key)) ? KeepCurrent : key;
}

void describeCombiners(ProgramKey& key, const PipelineState& state) {
    using enum StageState;
    bool premodulated = false;
    for (int index = 0; index < StageCount; ++index) {
        const StageStates& states = state.stages[index];
        // The first stage whose colour is disabled ends the chain: with stage 0 in use and stage 1
        // disabled, `stageCount` is 1 and the later keys stay zero.
        if (states[ColourOp].as<TextureOp>() == TextureOp::Disable) return;
        const Texture* texture = state.textures[index].get();
        StageKey& stage = key.stages[key.stageCount++];
        stage.colour =
            combinerKey(states[ColourOp], {states[ColourArg0], states[ColourArg1], states[ColourArg2]}, texture);
        stage.alpha = combinerKey(states[AlphaOp], {states[AlphaArg0], states[AlphaArg1], states[AlphaArg2]}, texture);
        stage.intoTemp = states[ResultArg].as<TextureArg>() == TextureArg::Temp;
        // A stage after Premodulate has its texture sampled even if its own operations do not read
        // it.
        if (texture && (premodulated || readsTexture(stage.colour) || readsTexture(stage.alpha)))
            stage.sampling = texture->isCube() ? Sampling::Cube : Sampling::Flat;
        premodulated =
            stage.colour.operation == TextureOp::Premodulate || stage.alpha.operation == TextureOp::Premodulate;
    }
}

void describeCoordinates(StageKey& stage, const StageStates& states, bool fixedVertex) {
    const uint32_t index = states[StageState::TexCoordIndex].bits,
                   flags = states[StageState::TextureTransformFlags].bits;
    // Recorded for either kind of vertex stage; the source, the set and the transform are for the
    // fixed-function one only.
    stage.projected = flags & uint32_t(TextureTransform::Projected);
    if (!fixedVertex) return;
    // The quotient picks the source and the remainder the coordinate set. An index of 1 gives
    // Vertex and set 1; CameraNormal gives a quotient of 1, hence that source, and the set stays
    // 0. A quotient beyond SphereMap leaves the source at Vertex.
    const auto source = CoordinateSource(index / uint32_t(TexCoordSource::CameraNormal));
    if (source <= CoordinateSource::SphereMap) stage.source = source;
    if (stage.source == CoordinateSource::Vertex) stage.coordinateSet = uint8_t(index % StageCount);
    stage.transformed = uint8_t(std::min<uint32_t>(uint8_t(flags), uint32_t(TextureTransform::Count4)));
}

bool isBlack(const Colour& colour) {
    return colour.r == 0 && colour.g == 0 && colour.b == 0;
}

LightingKey lightingKey(const PipelineState& state, const VertexLayout& layout) {
    using enum RenderState;
    const RenderStates& states = state.render;
    if (!states.isOn(Lighting)) return {};
    const auto fromVertex = [&](RenderState source) {
        return layout.colour && states.isOn(ColourVertex) &&
               states[source].as<MaterialSource>() == MaterialSource::Colour1;
    };
    LightingKey key{.on = true,
                    .vertexDiffuse = fromVertex(DiffuseMaterialSource),
                    .vertexAmbient = fromVertex(AmbientMaterialSource),
                    .vertexSpecular = fromVertex(SpecularMaterialSource),
                    .vertexEmissive = fromVertex(EmissiveMaterialSource)};
    // Highlights also need a counted light whose specular colour is not black.
    const bool shiny = states.isOn(SpecularEnable) && (key.vertexSpecular || !isBlack(state.material.specular));
    for (int index = 0; index < LightCount; ++index) {
        const Light& light = state.lights[index];
        if (!state.lightsOn[index] || light.type < LightType::Point || light.type > LightType::Directional) continue;
        // Only the number of lights of each kind enters the key, so moving a light keeps the
        // program. Two point lights and a directional one give 2, 0 and 1.
        ++key.counts[int(light.type) - int(LightType::Point)];
        key.highlights |= shiny && !isBlack(light.specular);
    }
    return key;
}

bool isOrthographic(const Matrix4& projection) {
    // With these three at 0, w takes nothing from x, y or z, so it cannot serve as a distance for
    // fog.
    return projection.m[0][3] == 0 && projection.m[1][3] == 0 && projection.m[2][3] == 0;
}

// Table fog wins over vertex fog. Failing that, a vertex shader passes a factor on if it writes
// one, and the fixed-function stage computes one unless its mode is None.
void describeFog(ProgramKey& key, const PipelineState& state, const GlShader* vertexShader) {
    key.pixelFog = state.render[RenderState::FogTableMode].as<Fog>();
    if (key.pixelFog != Fog::None) {
        key.fogOnDepth = isOrthographic(state.transform(TransformKind::Projection));
    } else if (vertexShader) {
        key.fogPassedOn = vertexShader->writesFog;
    } else {
        key.vertexFog = state.render[RenderState::FogVertexMode].as<Fog>();
        key.fogPassedOn = key.vertexFog != Fog::None;
    }
}

} // namespace

ProgramKey ProgramKey::of(const PipelineState& state, const VertexLayout& layout, const Surface& surface) {
    using enum RenderState;
    const RenderStates& states = state.render;
    const auto* vertexShader = static_cast<const GlShader*>(state.shader(ShaderStage::Vertex));
    const auto* pixelShader = static_cast<const GlShader*>(state.shader(ShaderStage::Pixel));

    ProgramKey key;
    for (size_t index = 0; index < std::size(Attributes); ++index)
        key.attributes |= Attributes[index].isIn(layout) << index;
    if (vertexShader) {
        key.vertexShader = vertexShader->serial;
    } else {
        key.lighting = lightingKey(state, layout);
        key.normalises = states.isOn(NormalizeNormals);
        key.localViewer = states.isOn(LocalViewer);
    }
    if (pixelShader) {
        key.pixelShader = pixelShader->serial;
    } else {
        describeCombiners(key, state);
        // `highlights` already includes SpecularEnable, and is false with lighting off.
        key.addsSpecular = vertexShader ? states.isOn(SpecularEnable) : key.lighting.highlights;
        key.secondTarget = surface.hasSecondTarget;
    }
    for (int index = 0; index < StageCount; ++index) {
        StageKey& stage = key.stages[index];
        // A pixel shader leaves `sampling` at None, so its own mask tells which coordinates the
        // fixed-function vertex stage has to supply. With two shaders, no stage is described.
        if (pixelShader ? !vertexShader && pixelShader->coordinates >> index & 1 : stage.sampling != Sampling::None)
            describeCoordinates(stage, state.stages[index], !vertexShader);
    }
    if (states.isOn(FogEnable) && (!pixelShader || pixelShader->fixedFog)) describeFog(key, state, vertexShader);
    if (states.isOn(AlphaTestEnable)) key.alphaTest = states[AlphaFunc].as<Compare>();
    key.flat = states[ShadeMode].as<Shade>() == Shade::Flat;
    return key;
}

bool ProgramKey::operator==(const ProgramKey& other) const {
    // Comparing bytes works because the key has no padding, which the assertion in the header
    // checks; a new field may need another size of `unused`. The hash reads the same bytes, so
    // equal keys hash alike.
    return std::memcmp(this, &other, sizeof other) == 0;
}

size_t ProgramKey::Hash::operator()(const ProgramKey& key) const {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&key), sizeof key});
}

} // namespace vek::gpu
