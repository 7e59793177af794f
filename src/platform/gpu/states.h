// The device's states and their values. The numbers are the ones that scripts, records and effect files use.
#pragma once

#include "base/colour.h"
#include "base/vector.h"

#include <bit>
#include <type_traits>

namespace vek::gpu {

// `GlShader::coordinates` has one bit for each stage in a `uint8_t`, so a ninth stage would not
// fit.
constexpr int StageCount = 8;
constexpr int SamplerCount = 16; ///< the samplers beyond the stages are for pixel shaders
constexpr int LightCount = 8;

/// The 32 bits that a state holds: an integer, a flag, an enumerator, a packed colour or the bits of a float.
struct StateValue {
    uint32_t bits = 0;

    constexpr StateValue() = default;
    // Keeps the bit pattern, not the number: 1.0f is held as 0x3F800000, while the integer 1 is
    // held as 1. A state must be read back in the way it was written.
    constexpr StateValue(float value) : bits(std::bit_cast<uint32_t>(value)) {}
    // Integers, flags and enumerators convert by value, and a negative one wraps: -1 becomes
    // 0xFFFFFFFF.
    template <class T, class = std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>>>
    constexpr StateValue(T value) : bits(uint32_t(value)) {}

    constexpr float asFloat() const { return std::bit_cast<float>(bits); }
    // Converts the number without checking it, so a narrow type keeps the low bits and an
    // enumeration may get a value without a name. For a float use `asFloat`, as `as<float>()`
    // would turn the bits into a number.
    template <class T> constexpr T as() const { return T(bits); }
    // Compares bits, so 0.0f and -0.0f differ.
    bool operator==(const StateValue&) const = default;
};

// One more than the highest number, 209, so that a state can serve as an index. The gaps between
// the numbers stay unused.
constexpr int RenderStateCount = 210;
enum class RenderState {
    ZEnable = 7,
    FillMode = 8,
    ShadeMode = 9,
    ZWriteEnable = 14,
    AlphaTestEnable = 15,
    SrcBlend = 19,
    DestBlend = 20,
    CullMode = 22,
    ZFunc = 23,
    AlphaRef = 24,
    AlphaFunc = 25,
    DitherEnable = 26,
    AlphaBlendEnable = 27,
    FogEnable = 28,
    SpecularEnable = 29,
    FogColour = 34,
    FogTableMode = 35,
    FogStart = 36,
    FogEnd = 37,
    FogDensity = 38,
    StencilEnable = 52,
    StencilFail = 53,
    StencilZFail = 54,
    StencilPass = 55,
    StencilFunc = 56,
    StencilRef = 57,
    StencilMask = 58,
    StencilWriteMask = 59,
    TextureFactor = 60,
    Lighting = 137,
    Ambient = 139,
    FogVertexMode = 140,
    ColourVertex = 141,
    LocalViewer = 142,
    NormalizeNormals = 143,
    DiffuseMaterialSource = 145,
    SpecularMaterialSource = 146,
    AmbientMaterialSource = 147,
    EmissiveMaterialSource = 148,
    PointSize = 154,
    MultisampleAntialias = 161,
    ColourWriteEnable = 168,
    BlendOp = 171,
    SlopeScaleDepthBias = 175,
    TwoSidedStencilMode = 185,
    CcwStencilFail = 186,
    CcwStencilZFail = 187,
    CcwStencilPass = 188,
    CcwStencilFunc = 189,
    ColourWriteEnable1 = 190,
    BlendFactor = 193,
    DepthBias = 195,
    SeparateAlphaBlendEnable = 206,
    SrcBlendAlpha = 207,
    DestBlendAlpha = 208,
    BlendOpAlpha = 209,
};

// Again one more than the highest number, here `Constant`.
constexpr int StageStateCount = 33;
// The `BumpEnv` states hold the bits of floats, whereas `Constant` holds a packed colour.
enum class StageState {
    ColourOp = 1,
    ColourArg1 = 2,
    ColourArg2 = 3,
    AlphaOp = 4,
    AlphaArg1 = 5,
    AlphaArg2 = 6,
    BumpEnvMat00 = 7,
    BumpEnvMat01 = 8,
    BumpEnvMat10 = 9,
    BumpEnvMat11 = 10,
    TexCoordIndex = 11,
    BumpEnvLuminanceScale = 22,
    BumpEnvLuminanceOffset = 23,
    TextureTransformFlags = 24,
    ColourArg0 = 26,
    AlphaArg0 = 27,
    ResultArg = 28,
    Constant = 32,
};

// The names end at 10, so 11 to 13 are valid indices without a name.
constexpr int SamplerStateCount = 14;
// `MipLodBias` holds the bits of a float; `MaxMipLevel` and `MaxAnisotropy` hold integers.
enum class SamplerState {
    AddressU = 1,
    AddressV,
    AddressW,
    BorderColour,
    MagFilter,
    MinFilter,
    MipFilter,
    MipLodBias,
    MaxMipLevel,
    MaxAnisotropy,
};

// The values follow from the position, up to 15 for `InvBlendFactor`, so a new name in the middle
// would renumber those after it.
enum class Blend {
    Zero = 1,
    One,
    SrcColour,
    InvSrcColour,
    SrcAlpha,
    InvSrcAlpha,
    DestAlpha,
    InvDestAlpha,
    DestColour,
    InvDestColour,
    SrcAlphaSat,
    BothSrcAlpha,
    BothInvSrcAlpha,
    BlendFactor,
    InvBlendFactor,
};

// Numbered by position as well: `BumpEnvMap` is 22 and `Lerp` is 26.
enum class TextureOp {
    Disable = 1,
    SelectArg1,
    SelectArg2,
    Modulate,
    Modulate2x,
    Modulate4x,
    Add,
    AddSigned,
    AddSigned2x,
    Subtract,
    AddSmooth,
    BlendDiffuseAlpha,
    BlendTextureAlpha,
    BlendFactorAlpha,
    BlendTextureAlphaPremultiplied,
    BlendCurrentAlpha,
    Premodulate,
    ModulateAlphaAddColour,
    ModulateColourAddAlpha,
    ModulateInvAlphaAddColour,
    ModulateInvColourAddAlpha,
    BumpEnvMap,
    BumpEnvMapLuminance,
    DotProduct3,
    MultiplyAdd,
    Lerp,
};

/// `Complement` and `AlphaReplicate` are added to one of the others.
enum class TextureArg {
    // The sources need only the low bits, which leaves 16 and 32 free as flags: a complemented,
    // alpha-replicated `Texture` is 2 + 16 + 32 = 50.
    Diffuse,
    Current,
    Texture,
    Factor,
    Specular,
    Temp,
    Constant,
    Complement = 16,
    AlphaReplicate = 32
};
/// Added to a stage's coordinate index.
enum class TexCoordSource {
    // The low 16 bits stay free for the index: `SphereMap` with index 1 is 0x40001.
    Vertex = 0,
    CameraNormal = 0x10000,
    CameraPosition = 0x20000,
    CameraReflection = 0x30000,
    SphereMap = 0x40000
};
/// `Projected` is added to a count.
enum class TextureTransform { Disable, Count1, Count2, Count3, Count4, Projected = 256 };
enum class BlendOp { Add = 1, Subtract, ReverseSubtract, Min, Max };
enum class Compare { Never = 1, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilOp { Keep = 1, Zero, Replace, IncrementSaturate, DecrementSaturate, Invert, Increment, Decrement };
/// Which winding is dropped.
enum class Cull { None = 1, Clockwise, CounterClockwise };
enum class Fill { Point = 1, Wireframe, Solid };
enum class Shade { Flat = 1, Gouraud };
// Starts at 0, so a default `StateValue` means no fog.
enum class Fog { None, Exp, Exp2, Linear };
// The order matters: `filtering` in texture_units.cpp treats everything from `Linear` on as
// smooth.
enum class Filter { None, Point, Linear, Anisotropic };
// `wrapping` in texture_units.cpp looks these up by position, so its table must change with them.
enum class Address { Wrap = 1, Mirror, Clamp, Border, MirrorOnce };
enum class MaterialSource { Material, Colour1, Colour2 };
enum class LightType { Point = 1, Spot, Directional };
enum class TransformKind { World, View, Projection };

/// Lies in memory as in a material record.
struct SurfaceMaterial {
    Colour diffuse, ambient, specular, emissive;
    // Travels to the programs in the fourth component of the specular colour, in place of its
    // alpha.
    float power = 0;

    bool operator==(const SurfaceMaterial&) const = default;
};

struct Light {
    LightType type = LightType::Point;
    Colour diffuse, specular, ambient;
    // Both are in world space, since `Uniforms` applies just the view to them. The direction is
    // the one in which the light shines and need not have unit length.
    Vector3 position, direction;
    float range = 0, falloff = 0;
    float attenuation[3] = {};
    float theta = 0, phi = 0; ///< the full angles of a spot's inner and outer cone

    bool operator==(const Light&) const = default;
};

} // namespace vek::gpu
