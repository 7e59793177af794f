/*
 * Maps the names in passes and samplers to what they set. findState looks a name up in one
 * constant table, whose entries tell the kind of target, the number within it and how a value is
 * encoded. For states with named values, valueOf then reads the number of a word out of a string
 * that the entry refers to. Nothing here changes at run time, so neither call depends on an
 * earlier one.
 */
#include "platform/effect/state_table.h"

#include "base/text.h"
#include "platform/effect/assembler.h"
#include "platform/gpu/device.h"

#include <charconv>

namespace vek::fx {
namespace {

using enum State::Target;
using enum State::Encoding;
using R = gpu::RenderState;
using T = gpu::StageState;
using S = gpu::SamplerState;

// The position of a word is its value, so the order must stay: zero is 1, srcalpha 5, invsrcalpha
// 6 and invblendfactor 15. Where a list runs over several literals, the space at the end of each
// piece keeps two words from merging.
constexpr std::string_view Blends = "zero one srccolor invsrccolor srcalpha invsrcalpha destalpha invdestalpha "
                                    "destcolor invdestcolor srcalphasat bothsrcalpha bothinvsrcalpha blendfactor "
                                    "invblendfactor";
// Counts from add as 1 to max as 5.
constexpr std::string_view BlendOps = "add subtract revsubtract min max";
// Counts from never as 1 to always as 8, with lessequal as 4. The depth, alpha and stencil tests
// share this list.
constexpr std::string_view Comparisons = "never less equal lessequal greater notequal greaterequal always";
// The saturating pair incrsat and decrsat are 4 and 5, and the plain incr and decr are 7 and 8,
// with invert between them.
constexpr std::string_view StencilOps = "keep zero replace incrsat decrsat invert incr decr";
// Starting at 0 shifts the rest: exp is 1, exp2 is 2 and linear is 3.
constexpr std::string_view FogModes = "none=0 exp exp2 linear";
// Only the first word carries a number; color1 and color2 follow with 1 and 2.
constexpr std::string_view Sources = "material=0 color1 color2";
// Each value is a bit of its own. Green gets 2 by counting, but blue would get 3 and alpha 5, so
// these two spell theirs out.
constexpr std::string_view Channels = "red green blue=4 alpha=8";
// A long list without any number, so a word inserted in the middle would shift all that follow.
// Counted through, modulate is 4, add is 7, dotproduct3 is 24 and lerp is 26.
constexpr std::string_view TextureOps =
    "disable selectarg1 selectarg2 modulate modulate2x modulate4x add addsigned addsigned2x subtract addsmooth "
    "blenddiffusealpha blendtexturealpha blendfactoralpha blendtexturealphapm blendcurrentalpha premodulate "
    "modulatealpha_addcolor modulatecolor_addalpha modulateinvalpha_addcolor modulateinvcolor_addalpha bumpenvmap "
    "bumpenvmapluminance dotproduct3 multiplyadd lerp";
// The sources count from 0 to 6 for constant. The last two words are separate bits above them, so
// they can be added to a source: texture with complement is 2 + 16 = 18.
constexpr std::string_view Arguments =
    "diffuse=0 current texture tfactor specular temp constant complement=16 alphareplicate=32";
// The values are multiples of 65536, which leaves the low sixteen bits clear; cameraspaceposition
// is 2 * 65536. Each has to be spelt out, as counting would add just 1.
constexpr std::string_view CoordinateSources = "passthru=0 cameraspacenormal=65536 cameraspaceposition=131072 "
                                               "cameraspacereflectionvector=196608 spheremap=262144";
// Counts from wrap as 1 to mirroronce as 5.
constexpr std::string_view Addresses = "wrap mirror clamp border mirroronce";
// The last two words stand for the same value as linear. The second needs its own "=2", or it
// would count on to 3.
constexpr std::string_view Filters = "none=0 point linear anisotropic pyramidalquad=2 gaussianquad=2";

// An entry has either words or an encoding, as each constructor takes one of them; those with
// words, and those with neither, are integers. Lists written in place follow the same counting:
// "none" is 1 for CullMode, and "phong=2" repeats the value of gouraud. Targets that need no
// number have 0. Names must differ by more than case, because the first match wins.
constexpr State States[] = {
    {"AlphaBlendEnable", Render, R::AlphaBlendEnable},
    {"AlphaFunc", Render, R::AlphaFunc, Comparisons},
    {"AlphaRef", Render, R::AlphaRef},
    {"AlphaTestEnable", Render, R::AlphaTestEnable},
    {"Ambient", Render, R::Ambient, Colour},
    {"AmbientMaterialSource", Render, R::AmbientMaterialSource, Sources},
    {"BlendFactor", Render, R::BlendFactor, Colour},
    {"BlendOp", Render, R::BlendOp, BlendOps},
    {"BlendOpAlpha", Render, R::BlendOpAlpha, BlendOps},
    {"CCW_StencilFail", Render, R::CcwStencilFail, StencilOps},
    {"CCW_StencilFunc", Render, R::CcwStencilFunc, Comparisons},
    {"CCW_StencilPass", Render, R::CcwStencilPass, StencilOps},
    {"CCW_StencilZFail", Render, R::CcwStencilZFail, StencilOps},
    {"ColorVertex", Render, R::ColourVertex},
    {"ColorWriteEnable", Render, R::ColourWriteEnable, Channels},
    {"ColorWriteEnable1", Render, R::ColourWriteEnable1, Channels},
    {"CullMode", Render, R::CullMode, "none cw ccw"},
    {"DepthBias", Render, R::DepthBias, Float},
    {"DestBlend", Render, R::DestBlend, Blends},
    {"DestBlendAlpha", Render, R::DestBlendAlpha, Blends},
    {"DiffuseMaterialSource", Render, R::DiffuseMaterialSource, Sources},
    {"DitherEnable", Render, R::DitherEnable},
    {"EmissiveMaterialSource", Render, R::EmissiveMaterialSource, Sources},
    {"FillMode", Render, R::FillMode, "point wireframe solid"},
    {"FogColor", Render, R::FogColour, Colour},
    {"FogDensity", Render, R::FogDensity, Float},
    {"FogEnable", Render, R::FogEnable},
    {"FogEnd", Render, R::FogEnd, Float},
    {"FogStart", Render, R::FogStart, Float},
    {"FogTableMode", Render, R::FogTableMode, FogModes},
    {"FogVertexMode", Render, R::FogVertexMode, FogModes},
    {"Lighting", Render, R::Lighting},
    {"LocalViewer", Render, R::LocalViewer},
    {"MultiSampleAntialias", Render, R::MultisampleAntialias},
    {"NormalizeNormals", Render, R::NormalizeNormals},
    {"PointSize", Render, R::PointSize, Float},
    {"SeparateAlphaBlendEnable", Render, R::SeparateAlphaBlendEnable},
    {"ShadeMode", Render, R::ShadeMode, "flat gouraud phong=2"},
    {"SlopeScaleDepthBias", Render, R::SlopeScaleDepthBias, Float},
    {"SpecularEnable", Render, R::SpecularEnable},
    {"SpecularMaterialSource", Render, R::SpecularMaterialSource, Sources},
    {"SrcBlend", Render, R::SrcBlend, Blends},
    {"SrcBlendAlpha", Render, R::SrcBlendAlpha, Blends},
    {"StencilEnable", Render, R::StencilEnable},
    {"StencilFail", Render, R::StencilFail, StencilOps},
    {"StencilFunc", Render, R::StencilFunc, Comparisons},
    {"StencilMask", Render, R::StencilMask},
    {"StencilPass", Render, R::StencilPass, StencilOps},
    {"StencilRef", Render, R::StencilRef},
    {"StencilWriteMask", Render, R::StencilWriteMask},
    {"StencilZFail", Render, R::StencilZFail, StencilOps},
    {"TextureFactor", Render, R::TextureFactor, Colour},
    {"TwoSidedStencilMode", Render, R::TwoSidedStencilMode},
    {"ZEnable", Render, R::ZEnable, "usew=1"},
    {"ZFunc", Render, R::ZFunc, Comparisons},
    {"ZWriteEnable", Render, R::ZWriteEnable},

    {"AlphaArg0", Stage, T::AlphaArg0, Arguments},
    {"AlphaArg1", Stage, T::AlphaArg1, Arguments},
    {"AlphaArg2", Stage, T::AlphaArg2, Arguments},
    {"AlphaOp", Stage, T::AlphaOp, TextureOps},
    {"BumpEnvLOffset", Stage, T::BumpEnvLuminanceOffset, Float},
    {"BumpEnvLScale", Stage, T::BumpEnvLuminanceScale, Float},
    {"BumpEnvMat00", Stage, T::BumpEnvMat00, Float},
    {"BumpEnvMat01", Stage, T::BumpEnvMat01, Float},
    {"BumpEnvMat10", Stage, T::BumpEnvMat10, Float},
    {"BumpEnvMat11", Stage, T::BumpEnvMat11, Float},
    {"ColorArg0", Stage, T::ColourArg0, Arguments},
    {"ColorArg1", Stage, T::ColourArg1, Arguments},
    {"ColorArg2", Stage, T::ColourArg2, Arguments},
    {"ColorOp", Stage, T::ColourOp, TextureOps},
    {"Constant", Stage, T::Constant, Colour},
    {"ResultArg", Stage, T::ResultArg, Arguments},
    {"TexCoordIndex", Stage, T::TexCoordIndex, CoordinateSources},
    {"TextureTransformFlags", Stage, T::TextureTransformFlags, "disable=0 count1 count2 count3 count4 projected=256"},

    {"AddressU", Sampler, S::AddressU, Addresses},
    {"AddressV", Sampler, S::AddressV, Addresses},
    {"AddressW", Sampler, S::AddressW, Addresses},
    {"BorderColor", Sampler, S::BorderColour, Colour},
    {"MagFilter", Sampler, S::MagFilter, Filters},
    {"MaxAnisotropy", Sampler, S::MaxAnisotropy},
    {"MaxMipLevel", Sampler, S::MaxMipLevel},
    {"MinFilter", Sampler, S::MinFilter, Filters},
    {"MipFilter", Sampler, S::MipFilter, Filters},
    {"MipMapLodBias", Sampler, S::MipLodBias, Float},
    {"Sampler", WholeSampler, 0},
    {"Texture", Texture, 0},

    {"ProjectionTransform", Transform, gpu::TransformKind::Projection},
    {"TextureTransform", TextureTransform, 0},
    {"ViewTransform", Transform, gpu::TransformKind::View},
    {"WorldTransform", Transform, gpu::TransformKind::World},

    {"MaterialAmbient", Material, State::Ambient},
    {"MaterialDiffuse", Material, State::Diffuse},
    {"MaterialEmissive", Material, State::Emissive},
    {"MaterialPower", Material, State::Power},
    {"MaterialSpecular", Material, State::Specular},

    {"LightAmbient", Light, State::Ambient},
    {"LightAttenuation0", Light, State::Attenuation0},
    {"LightAttenuation1", Light, State::Attenuation1},
    {"LightAttenuation2", Light, State::Attenuation2},
    {"LightDiffuse", Light, State::Diffuse},
    {"LightDirection", Light, State::Direction},
    {"LightEnable", LightEnable, 0},
    {"LightFalloff", Light, State::Falloff},
    {"LightPhi", Light, State::Phi},
    {"LightPosition", Light, State::Position},
    {"LightRange", Light, State::Range},
    {"LightSpecular", Light, State::Specular},
    {"LightTheta", Light, State::Theta},
    {"LightType", Light, State::Kind, "point spot directional"},

    {"PixelShader", PixelShader, 0},
    {"PixelShaderConstant", PixelConstants, ConstantRegisterCount},
    {"PixelShaderConstant1", PixelConstants, 1},
    {"PixelShaderConstant2", PixelConstants, 2},
    {"PixelShaderConstant3", PixelConstants, 3},
    {"PixelShaderConstant4", PixelConstants, 4},
    {"PixelShaderConstantF", PixelConstants, ConstantRegisterCount},
    {"VertexShader", VertexShader, 0},
    {"VertexShaderConstant", VertexConstants, ConstantRegisterCount},
    {"VertexShaderConstant1", VertexConstants, 1},
    {"VertexShaderConstant2", VertexConstants, 2},
    {"VertexShaderConstant3", VertexConstants, 3},
    {"VertexShaderConstant4", VertexConstants, 4},
    {"VertexShaderConstantF", VertexConstants, ConstantRegisterCount},
};

} // namespace

// Walks the list once, keeping the number that the next word would have. For "alpha" in "red green
// blue=4 alpha=8" it passes 1 and 2, replaces 3 by 4, then 5 by 8, and returns 8. A state without
// words gives no value.
std::optional<double> State::valueOf(std::string_view word) const {
    int value = 1;
    for (size_t start = 0; start < words.size(); ++value) {
        // For the last word find returns npos, and substr cuts the huge count down to what is
        // left. Words must be parted by exactly one space, or an empty entry would count as a
        // word.
        const std::string_view entry = words.substr(start, words.find(' ', start) - start);
        const size_t equals = entry.find('=');
        // Overwrites the running count, so the words behind go on from here: after "none=0", the
        // next is 1.
        if (equals != entry.npos) std::from_chars(entry.data() + equals + 1, entry.data() + entry.size(), value);
        // Without an equals sign the count is npos and the whole entry is compared. Prefixes do
        // not match, so "exp" is not taken for "exp2".
        if (equalsIgnoreCase(entry.substr(0, equals), word)) return value;
        // Skips the space as well. After the last word, start lies one past the end, which stops
        // the loop.
        start += entry.size() + 1;
    }
    return {};
}

// The result points into the constant table, so it stays valid for the whole run and nobody has to
// free it.
const State* findState(std::string_view name) {
    for (const State& state : States)
        if (equalsIgnoreCase(state.name, name)) return &state;
    return nullptr;
}

} // namespace vek::fx
