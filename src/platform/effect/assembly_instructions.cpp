/*
 * Turns an instruction of shader assembly into a GLSL expression by way of a table, and holds the
 * GLSL helper functions that those expressions call. A lookup by name and number of sources yields
 * a formula whose placeholders are still to be filled. The formulas rely on the two function
 * texts: `lit` stands in the vertex text, and the lookup, bump and matrix helpers in the pixel
 * text. Products are written as vector times matrix, so each register that goes in as a column
 * gives one dot product.
 */
#include "platform/effect/assembly_instructions.h"

namespace vek::fx {
namespace {

// Instructions on one number read w, which is where a source without a swizzle has it.
constexpr Instruction Instructions[] = {
    {"abs", 1, "abs($0)"},
    {"add", 2, "$0 + $1"},
    {"bem", 2, "vec4(bumped($0, $1, bumpMatrix#), 0.0)"},
    {"cmp", 3, "mix($2, $1, greaterThanEqual($0, vec4(0.0)))"},
    {"cnd", 3, "mix($2, $1, greaterThan($0, vec4(0.5)))"},
    {"crs", 2, "vec4(cross($0.xyz, $1.xyz), 0.0)"},
    {"dp2add", 3, "vec4(dot($0.xy, $1.xy) + $2.w)"},
    {"dp3", 2, "vec4(dot($0.xyz, $1.xyz))"},
    {"dp4", 2, "vec4(dot($0, $1))"},
    {"dst", 2, "vec4(1.0, $0.y * $1.y, $0.z, $1.w)"},
    {"exp", 1, "vec4(exp2($0.w))"},
    {"expp", 1, "vec4(exp2(floor($0.w)), fract($0.w), exp2($0.w), 1.0)"},
    {"frc", 1, "fract($0)"},
    {"lit", 1, "lit($0)"},
    {"log", 1, "vec4(log2(abs($0.w)))"},
    {"logp", 1, "vec4(log2(abs($0.w)))"},
    {"lrp", 3, "mix($2, $1, $0)"},
    {"m3x2", 2, "vec4($0.xyz * mat2x3($1.xyz, %1.xyz), 0.0, 1.0)"},
    {"m3x3", 2, "vec4($0.xyz * mat3($1.xyz, %1.xyz, %2.xyz), 1.0)"},
    {"m3x4", 2, "$0.xyz * mat4x3($1.xyz, %1.xyz, %2.xyz, %3.xyz)"},
    {"m4x3", 2, "vec4($0 * mat3x4($1, %1, %2), 1.0)"},
    {"m4x4", 2, "$0 * mat4($1, %1, %2, %3)"},
    {"mad", 3, "$0 * $1 + $2"},
    {"max", 2, "max($0, $1)"},
    {"min", 2, "min($0, $1)"},
    {"mov", 1, "$0"},
    {"mova", 1, "floor($0 + 0.5)"},
    {"mul", 2, "$0 * $1"},
    {"nrm", 1, "$0 * inversesqrt(max(dot($0.xyz, $0.xyz), 1.2e-38))"},
    {"pow", 2, "vec4(pow(max(abs($0.w), 1.2e-38), $1.w))"},
    {"rcp", 1, "vec4(1.0 / $0.w)"},
    {"rsq", 1, "vec4(inversesqrt(max(abs($0.w), 1.2e-38)))"},
    {"sge", 2, "vec4(greaterThanEqual($0, $1))"},
    {"sgn", 3, "sign($0)"},
    {"sincos", 3, "vec4(cos($0.w), sin($0.w), 0.0, 0.0)"},
    {"slt", 2, "vec4(lessThan($0, $1))"},
    {"sub", 2, "$0 - $1"},

    {"tex", 0, "look(~, @0.xyz)"},
    {"texbem", 1, "look(~, bumped(@0, $0, bumpMatrix#))"},
    {"texbeml", 1, "look(~, bumped(@0, $0, bumpMatrix#)) * ($0.z * bumpLuminance#.x + bumpLuminance#.y)"},
    {"texcoord", 0, "vec4(clamp(@0.xyz, 0.0, 1.0), 1.0)"},
    {"texcrd", 1, "$0"},
    {"texdp3", 1, "vec4(dot(@0.xyz, $0.xyz))"},
    {"texdp3tex", 1, "look(~, vec3(dot(@0.xyz, $0.xyz), 0.0, 0.0))"},
    {"texld", 1, "look(~, $0.xyz)"},
    {"texld", 2, "look($1, $0.xyz)"},
    {"texldb", 2, "look($1, $0.xyz, $0.w)"},
    {"texldp", 2, "look($1, $0.xyz / $0.w)"},
    // The last instruction of a matrix product does all of it.
    {"texm3x2pad", 1, "vec4(0.0)"},
    {"texm3x2tex", 1, "look(~, vec3(dot(@1.xyz, $0.xyz), dot(@0.xyz, $0.xyz), 0.0))"},
    {"texm3x3pad", 1, "vec4(0.0)"},
    {"texm3x3", 1, "vec4(turned($0, @2, @1, @0), 1.0)"},
    {"texm3x3spec", 2, "look(^, mirrored($1.xyz, turned($0, @2, @1, @0)))"},
    {"texm3x3tex", 1, "look(^, turned($0, @2, @1, @0))"},
    {"texm3x3vspec", 1, "look(^, mirrored(vec3(@2.w, @1.w, @0.w), turned($0, @2, @1, @0)))"},
    {"texreg2ar", 1, "look(~, $0.arr)"},
    {"texreg2gb", 1, "look(~, $0.gbb)"},
    {"texreg2rgb", 1, "look(~, $0.rgb)"},
};

} // namespace

// The test on a.y keeps pow away from bases of zero and below, where GLSL leaves its result
// undefined. For a = (0.5, 0.5, 0, 2) the result is (1, 0.5, 0.25, 1).
const std::string_view VertexAssemblyFunctions = R"(
vec4 lit(vec4 a) {
    return vec4(1.0, max(a.x, 0.0), a.x > 0.0 && a.y > 0.0 ? pow(a.y, clamp(a.w, -128.0, 128.0)) : 0.0, 1.0);
}
)";

// Overloads of `look` let one formula serve both kinds of sampler: a 2D texture drops the third
// coordinate, a cube uses it as part of the direction. `mirrored` divides by dot(n, n), so the
// normal need not have unit length: eye (0, 0, 1) with n (0, 0, 2) gives 4 / 4 * n - eye = (0, 0,
// 1).
const std::string_view PixelAssemblyFunctions = R"(
vec4 look(sampler2D s, vec3 p) { return texture(s, p.xy); }
vec4 look(samplerCube s, vec3 p) { return texture(s, p); }
vec4 look(sampler2D s, vec3 p, float bias) { return texture(s, p.xy, bias); }
vec4 look(samplerCube s, vec3 p, float bias) { return texture(s, p, bias); }
vec3 bumped(vec4 p, vec4 offset, vec4 m) { return vec3(p.xy + offset.x * m.xy + offset.y * m.zw, 0.0); }
vec3 turned(vec4 v, vec4 x, vec4 y, vec4 z) { return v.xyz * mat3(x.xyz, y.xyz, z.xyz); }
vec3 mirrored(vec3 eye, vec3 n) { return 2.0 * dot(n, eye) / dot(n, n) * n - eye; }
)";

// The number of sources is part of the key because a name can have several forms: "texld" with one
// source samples through its own stage, with two it takes the sampler from the second source. The
// result points into the constant table, so it stays valid and nobody has to free it.
const Instruction* findInstruction(std::string_view name, int sources) {
    for (const Instruction& instruction : Instructions)
        if (instruction.name == name && instruction.sources == sources) return &instruction;
    // Reached for an unknown name and also for a known one with another number of sources, such as
    // "add" with three.
    return nullptr;
}

} // namespace vek::fx
