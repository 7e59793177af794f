/*
 * Writes the pixel shader for the fixed-function texture stages as GLSL text. Each stage may
 * sample its texture, then combines its arguments and stores the result for the stages after it.
 * The generated code passes values on in the variables current, temp and texel, so stages must be
 * written in order. Some operations of one stage take effect only while the next one samples,
 * which is why the key of the stage before is handed along.
 */
#include "platform/gpu/fixed_pixel.h"

#include "base/text.h"

namespace vek::gpu {

namespace {

/// An operation on all four channels of its arguments 0 to 2, which are `c`, `a` and `b`.
const char* formula(TextureOp operation) {
    using enum TextureOp;
    // The formulas assume arguments from 0 to 1 and clamp only where a result could leave that
    // range. AddSmooth cannot: 0.5 and 0.5 give 0.75.
    switch (operation) {
    case SelectArg1:
    case Premodulate: return "a";
    case SelectArg2: return "b";
    case Modulate: return "a * b";
    case Modulate2x: return "min(a * b * 2.0, 1.0)";
    case Modulate4x: return "min(a * b * 4.0, 1.0)";
    case Add: return "min(a + b, 1.0)";
    // A b of 0.5 is neutral here: 0.75 + 0.5 - 0.5 stays 0.75, while smaller values darken and
    // larger ones brighten.
    case AddSigned: return "clamp(a + b - 0.5, 0.0, 1.0)";
    case AddSigned2x: return "clamp((a + b - 0.5) * 2.0, 0.0, 1.0)";
    case Subtract: return "max(a - b, 0.0)";
    case AddSmooth: return "a + b - a * b";
    case BlendDiffuseAlpha: return "mix(b, a, v_COLOR0.a)";
    case BlendTextureAlpha: return "mix(b, a, texel.a)";
    case BlendFactorAlpha: return "mix(b, a, textureFactor.a)";
    case BlendTextureAlphaPremultiplied: return "min(a + b * (1.0 - texel.a), 1.0)";
    case BlendCurrentAlpha: return "mix(b, a, current.a)";
    case ModulateAlphaAddColour: return "min(a + a.a * b, 1.0)";
    case ModulateColourAddAlpha: return "min(a * b + a.a, 1.0)";
    case ModulateInvAlphaAddColour: return "min(a + (1.0 - a.a) * b, 1.0)";
    case ModulateInvColourAddAlpha: return "min((1.0 - a) * b + a.a, 1.0)";
    // Colours hold vectors with 0.5 as zero. For a = b = (1, 0.5, 0.5) the dot product is 0.25,
    // and times 4 that gives full white.
    case DotProduct3: return "vec4(clamp(4.0 * dot(a.rgb - 0.5, b.rgb - 0.5), 0.0, 1.0))";
    case MultiplyAdd: return "min(c + a * b, 1.0)";
    case Lerp: return "mix(b, a, c)";
    // These pass the current colour through. For the two bump operations the real work is done in
    // samplingCode, when the next stage reads its texture.
    case Disable:
    case BumpEnvMap:
    case BumpEnvMapLuminance: break;
    }
    return "current";
}

bool bumps(const StageKey& stage) {
    return stage.colour.operation == TextureOp::BumpEnvMap || stage.colour.operation == TextureOp::BumpEnvMapLuminance;
}

std::string argumentCode(uint8_t argument, int stage) {
    std::string code;
    // The remainder strips the flag bits and leaves the plain argument. That holds as long as
    // AlphaReplicate is a multiple of Complement.
    switch (TextureArg(argument % uint8_t(TextureArg::Complement))) {
    case TextureArg::Diffuse: code = "v_COLOR0"; break;
    case TextureArg::Texture: code = "texel"; break;
    case TextureArg::Factor: code = "textureFactor"; break;
    case TextureArg::Specular: code = "v_COLOR1"; break;
    case TextureArg::Temp: code = "temp"; break;
    case TextureArg::Constant: code = format("stageConstant%d", stage); break;
    default: code = "current";
    }
    // Replication goes in before the complement, so both flags together give 1.0 - texel.aaaa.
    if (argument & uint8_t(TextureArg::AlphaReplicate)) code += ".aaaa";
    return argument & uint8_t(TextureArg::Complement) ? "1.0 - " + code : code;
}

std::string combinerCode(const CombinerKey& combiner, int stage, const char* channels) {
    // Arguments become variables before the formula uses them, so a text such as 1.0 - texel needs
    // no brackets of its own inside a * b.
    const auto argument = [&](int index) { return argumentCode(combiner.arguments[index], stage); };
    return format("{ vec4 c = %s, a = %s, b = %s; result.%s = (%s).%s; }\n", argument(0).c_str(), argument(1).c_str(),
                  argument(2).c_str(), channels, formula(combiner.operation), channels);
}

/// Reads the stage's texture into `texel`, which until then holds that of the stage before.
std::string samplingCode(const StageKey& stage, int index, const StageKey& before) {
    const bool cube = stage.sampling == Sampling::Cube;
    std::string where = format("v_TEXCOORD%d.%s", index, cube ? "xyz" : "xy");
    if (stage.projected) where += format(" / v_TEXCOORD%d.w", index);
    // The offset is added after the division by w, so it is not scaled by the projection. The
    // matrix belongs to the stage before, hence index - 1.
    if (bumps(before)) {
        const std::string offset =
            format("bumpMatrix%d.xy * texel.r + bumpMatrix%d.zw * texel.g", index - 1, index - 1);
        where += cube ? " + vec3(" + offset + ", 0.0)" : " + " + offset;
    }
    // The right side is evaluated before the assignment, so the bump offset and luminance still
    // read the old texel.
    std::string code = format("texel = texture(ps_sampler%d, %s)", index, where.c_str());
    if (before.colour.operation == TextureOp::BumpEnvMapLuminance)
        code += format(" * vec4(vec3(clamp(dot(vec2(texel.b, 1.0), bumpLuminance%d), 0.0, 1.0)), 1.0)", index - 1);
    code += ";\n";
    // Premodulate multiplies its result by the texel of the following stage, which is known only
    // now. If that stage samples nothing, no multiplication is written.
    if (before.colour.operation == TextureOp::Premodulate) code += "current.rgb *= texel.rgb;\n";
    if (before.alpha.operation == TextureOp::Premodulate) code += "current.a *= texel.a;\n";
    return code;
}

std::string stageCode(const StageKey& stage, int index, const StageKey& before) {
    std::string code = stage.sampling == Sampling::None ? "" : samplingCode(stage, index, before);
    // The dot product fills all four channels, so the alpha combiner is left out. Otherwise colour
    // and alpha are both gathered in result before current changes, so the alpha formula still
    // sees the colour that entered the stage.
    if (stage.colour.operation == TextureOp::DotProduct3) code += combinerCode(stage.colour, index, "rgba");
    else code += combinerCode(stage.colour, index, "rgb") + combinerCode(stage.alpha, index, "a");
    return code + (stage.intoTemp ? "temp = result;\n" : "current = result;\n");
}

std::string stageUniforms(const StageKey& stage, int index) {
    std::string code = format("uniform vec4 stageConstant%d;\n", index);
    // Declared by the stage that bumps but read in the code of the next one.
    if (bumps(stage)) code += format("uniform vec4 bumpMatrix%d;\nuniform vec2 bumpLuminance%d;\n", index, index);
    if (stage.sampling != Sampling::None)
        code += format("uniform sampler%s ps_sampler%d;\n", stage.sampling == Sampling::Cube ? "Cube" : "2D", index);
    return code;
}

} // namespace

StageCode fixedPixelCode(const ProgramKey& key) {
    std::string uniforms = "uniform vec4 textureFactor;\n";
    // Starting values matter: the first stage finds the diffuse colour in current, and an argument
    // that reads a texture before one was sampled gets white. With no stages the diffuse colour is
    // the result.
    std::string code = "vec4 current = v_COLOR0, temp = vec4(0.0), texel = vec4(1.0), result;\n";
    for (int index = 0; index < key.stageCount; ++index) {
        uniforms += stageUniforms(key.stages[index], index);
        // Stage 0 gets a default key as its predecessor, which must neither bump nor premodulate,
        // as index - 1 would then name a uniform that does not exist.
        code += stageCode(key.stages[index], index, index > 0 ? key.stages[index - 1] : StageKey());
    }
    if (key.addsSpecular) code += "current.rgb = min(current.rgb + v_COLOR1.rgb, 1.0);\n";
    code += key.secondTarget ? "o_COLOR0 = o_COLOR1 = current;\n" : "o_COLOR0 = current;\n";
    return StageCode::fromBody(uniforms + "void shade() {\n" + code + "}\n");
}

} // namespace vek::gpu
