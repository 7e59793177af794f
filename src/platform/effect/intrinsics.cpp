/*
 * Holds the table of the functions built into the effect language, and finds an entry by its name
 * and number of arguments. An entry has a signature, a formula in HLSL unless the function of that
 * name is called directly, and for many functions a C++ version that works on single numbers. The
 * writer puts a formula into a helper whose parameters are a, b, c and d, and replaces (T) with
 * the type of the first argument. Where an entry has both versions they have to agree, or a result
 * would depend on which of them computed it.
 */
#include "platform/effect/intrinsics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vek::fx {
namespace {

// One degree in radians: radians multiplies by it and degrees divides by it.
constexpr double Degree = std::numbers::pi / 180;

// A NaN comes out as NaN, because both comparisons with it are false.
double saturated(double value) {
    return std::min(std::max(value, 0.0), 1.0);
}

// Expects t from 0 to 1, which smoothstep ensures by saturating first. For 0.25 it gives 0.0625 *
// 2.5 = 0.15625.
double smooth(double t) {
    return t * t * (3 - 2 * t);
}

// Wraps a formula in a function of three numbers, however many it uses, so all entries hold the
// same kind; the return type turns the bool of step into 1 or 0. Functions that mix components,
// such as dot, have no such version. In a signature the result stands before the colon and one
// letter for each parameter after it: s is a flat sampler, c a cube, o an output. Both versions of
// round use floor(a + 0.5), so -2.5 gives -2, where std::round gives -3.
#define FOLD(value)                                                                                                    \
    []([[maybe_unused]] double a, [[maybe_unused]] double b, [[maybe_unused]] double c) -> double { return value; }

// Shader hardware takes roots, logarithms and powers of the absolute value, and effects rely on that.
// The engine has no volume textures, so a 3D sampler reads a flat one.
constexpr Intrinsic Intrinsics[] = {
    {"abs", "n:n", {}, FOLD(std::abs(a))},
    {"acos", "f:f", "acos(clamp(a, -1.0, 1.0))", FOLD(std::acos(a))},
    {"all", "b:f", "all(a != (T)0)"},
    {"any", "b:f", "any(a != (T)0)"},
    {"asin", "f:f", "asin(clamp(a, -1.0, 1.0))", FOLD(std::asin(a))},
    {"atan", "f:f", {}, FOLD(std::atan(a))},
    {"atan2", "f:ff", {}, FOLD(std::atan2(a, b))},
    {"ceil", "f:f", {}, FOLD(std::ceil(a))},
    {"clamp", "n:nnn", "min(max(a, b), c)", FOLD(std::min(std::max(a, b), c))},
    {"clip", "-:f"},
    {"cos", "f:f", {}, FOLD(std::cos(a))},
    {"cosh", "f:f", {}, FOLD(std::cosh(a))},
    {"cross", "3:33"},
    {"D3DCOLORtoUBYTE4", "i:4", "int4(a.zyxw * 255.001953)"},
    {"ddx", "f:f"},
    {"ddy", "f:f"},
    {"degrees", "f:f", {}, FOLD(a / Degree)},
    {"determinant", "1:m"},
    {"distance", "1:ff", "sqrt(dot(a - b, a - b))"},
    {"dot", "1:ff"},
    {"dst", "4:44"},
    {"exp", "f:f", {}, FOLD(std::exp(a))},
    {"exp2", "f:f", {}, FOLD(std::exp2(a))},
    {"faceforward", "f:fff", "dot(b, c) < 0.0 ? a : -a"},
    {"floor", "f:f", {}, FOLD(std::floor(a))},
    {"fmod", "n:nn", "a - b * (T)trunc(a / b)", FOLD(std::fmod(a, b))},
    {"frac", "f:f", {}, FOLD(a - std::floor(a))},
    {"frexp", "f:fo", "a * exp2(-(b = a == (T)0 ? (T)0 : floor(log2(abs(a))) + 1.0))"},
    {"fwidth", "f:f"},
    {"isfinite", "f:f", "(T)(abs(a) <= (T)3.4028234e38)"},
    {"isinf", "f:f", "(T)isinf(a)"},
    {"isnan", "f:f", "(T)isnan(a)"},
    {"ldexp", "f:ff", "a * exp2(b)", FOLD((a * std::exp2(b)))},
    {"length", "1:f", "sqrt(dot(a, a))"},
    {"lerp", "f:fff", {}, FOLD(a + (b - a) * c)},
    {"lit", "4:111", "float4(1.0, max(a, 0.0), a > 0.0 && b > 0.0 ? pow(b, c) : 0.0, 1.0)"},
    {"log", "f:f", "log(abs(a))", FOLD(std::log(std::abs(a)))},
    {"log10", "f:f", "log10(abs(a))", FOLD(std::log10(std::abs(a)))},
    {"log2", "f:f", "log2(abs(a))", FOLD(std::log2(std::abs(a)))},
    {"mad", "n:nnn", "a * b + c", FOLD((a * b + c))},
    {"max", "n:nn", {}, FOLD(std::max(a, b))},
    {"min", "n:nn", {}, FOLD(std::min(a, b))},
    {"modf", "f:fo", "a - (b = trunc(a))"},
    {"mul", "m:mm"},
    {"noise", "1:f", "0.0"},
    {"normalize", "f:f", "a * rsqrt(max(dot(a, a), 1.2e-38))"},
    {"pow", "f:ff", "pow(max(abs(a), (T)1.2e-38), b)", FOLD(std::pow(std::abs(a), b))},
    {"radians", "f:f", {}, FOLD((a * Degree))},
    {"rcp", "f:f", "1.0 / a", FOLD(1 / a)},
    {"reflect", "f:ff", "a - 2.0 * dot(a, b) * b"},
    {"refract", "f:ff1"},
    {"round", "f:f", "floor(a + 0.5)", FOLD(std::floor(a + 0.5))},
    {"rsqrt", "f:f", "rsqrt(abs(a))", FOLD(1 / std::sqrt(std::abs(a)))},
    {"saturate", "f:f", {}, FOLD(saturated(a))},
    {"sign", "n:n", "(T)sign(a)", FOLD((a > 0) - (a < 0))},
    {"sin", "f:f", {}, FOLD(std::sin(a))},
    {"sincos", "-:foo"},
    {"sinh", "f:f", {}, FOLD(std::sinh(a))},
    {"smoothstep", "f:fff", {}, FOLD(smooth(saturated((c - a) / (b - a))))},
    {"sqrt", "f:f", "sqrt(abs(a))", FOLD(std::sqrt(std::abs(a)))},
    {"step", "f:ff", {}, FOLD(b >= a)},
    {"tan", "f:f", {}, FOLD(std::tan(a))},
    {"tanh", "f:f", {}, FOLD(std::tanh(a))},
    {"tex1D", "4:s1", "tex2D(a, float2(b, 0.5))"},
    {"tex1D", "4:s111", "tex2Dgrad(a, float2(b, 0.5), float2(c, 0.0), float2(d, 0.0))"},
    {"tex1Dbias", "4:s4", "tex2Dbias(a, float4(b.x, 0.5, 0.0, b.w))"},
    {"tex1Dgrad", "4:s111", "tex2Dgrad(a, float2(b, 0.5), float2(c, 0.0), float2(d, 0.0))"},
    {"tex1Dlod", "4:s4", "tex2Dlod(a, float4(b.x, 0.5, 0.0, b.w))"},
    {"tex1Dproj", "4:s4", "tex2D(a, float2(b.x / b.w, 0.5))"},
    {"tex2D", "4:s2"},
    {"tex2D", "4:s222"},
    {"tex2Dbias", "4:s4"},
    {"tex2Dgrad", "4:s222"},
    {"tex2Dlod", "4:s4"},
    {"tex2Dproj", "4:s4"},
    {"tex3D", "4:s2", "tex2D(a, b)"},
    {"tex3D", "4:s222", "tex2Dgrad(a, b, c, d)"},
    {"tex3Dbias", "4:s4", "tex2Dbias(a, b)"},
    {"tex3Dgrad", "4:s222", "tex2Dgrad(a, b, c, d)"},
    {"tex3Dlod", "4:s4", "tex2Dlod(a, b)"},
    {"tex3Dproj", "4:s4", "tex2Dproj(a, b)"},
    {"texCUBE", "4:c3"},
    {"texCUBE", "4:c333", "texCUBEgrad(a, b, c, d)"},
    {"texCUBEbias", "4:c4"},
    {"texCUBEgrad", "4:c333"},
    {"texCUBElod", "4:c4"},
    {"texCUBEproj", "4:c4", "texCUBE(a, b.xyz / b.w)"},
    {"transpose", "m:m"},
    {"trunc", "f:f", {}, FOLD(std::trunc(a))},
};

#undef FOLD

} // namespace

const Intrinsic* findIntrinsic(std::string_view name, size_t argumentCount) {
    // The count tells overloads apart: tex2D with two arguments finds the plain look-up, with four
    // the one that takes gradients. The first match wins, so a second entry with the same name and
    // count would never be found. The result points into the constant table and stays valid, and
    // it is null when nothing fits.
    for (const Intrinsic& intrinsic : Intrinsics)
        if (intrinsic.name == name && intrinsic.parameters().size() == argumentCount) return &intrinsic;
    return nullptr;
}

} // namespace vek::fx
