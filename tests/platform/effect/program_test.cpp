/*
 * Checks the effect compiler and its runtime by what they draw. Most tests build effect text,
 * often one expression wrapped in the shared vertex shader and a one-pass technique, compile it,
 * set parameters, draw over the 8 by 8 window and compare a pixel with an expected colour. Tables
 * skip a case that does not compile, since compile has already recorded the failure. The last
 * tests take text that must be refused and whole files that must be accepted.
 */
#include "effect_fixture.h"

#include "base/text.h"
#include "support/process.h"

#include <filesystem>

namespace vek::fx {
namespace {

using namespace gpu;
using Programs = EffectTest;

// Passes the vertex through, with its texture coordinates scaled.
const std::string Vertex = R"(
float uvScale = 1;
struct Out { float4 position : POSITION; float4 colour : COLOR0; float2 uv : TEXCOORD0; };
Out vs(float4 position : POSITION, float4 colour : COLOR0, float2 uv : TEXCOORD0) {
    Out result; result.position = position; result.colour = colour; result.uv = uv * uvScale; return result;
}
)";

std::string technique(const std::string& pass) {
    return "technique t { pass p { " + pass + " } }";
}

/// A pixel shader of model 3 that returns `colour`, a float3, after `prelude`.
std::string pixelEffect(const std::string& prelude, const std::string& colour) {
    // The expression supplies red, green and blue and may use uv and vpos; VPOS is why both stages
    // are model 3. Vertex comes before the prelude, so uvScale is the first parameter.
    return Vertex + prelude + "\nfloat4 ps(float2 uv : TEXCOORD0, float2 vpos : VPOS) : COLOR { return float4(" +
           colour + ", 1); }\n" + technique("VertexShader = compile vs_3_0 vs(); PixelShader = compile ps_3_0 ps();");
}

Argb rgb(int red, int green, int blue) {
    return packArgb(255, red, green, blue);
}

std::unique_ptr<Texture> cube(Device& device) {
    // In the order +X, -X, +Y, -Y, +Z, -Z, with opposite faces in complementary colours, so a
    // lookup with a wrong sign or axis shows.
    const Argb faces[] = {Red, 0xFF00FFFF, Green, 0xFFFF00FF, Blue, 0xFFFFFF00};
    Picture data{Format::A8R8G8B8, {1, 1}, {}};
    for (const Argb face : faces) {
        const ByteView bytes = bytesOf(std::span(&face, 1));
        data.faces.push_back({Bytes(bytes.begin(), bytes.end())});
    }
    return device.createTexture(data);
}

TEST_F(Programs, PairsStages) {
    // A pixel shader draws tint: 0.5, 0.25 and 0.125 are 0x80, 0x40 and 0x20. Where it is left out
    // or NULL, the fixed stage passes on the green vertex colour.
    const struct {
        const char* pass;
        Argb expected;
    } cases[] = {
        {"VertexShader = compile vs_2_0 vs(); PixelShader = compile ps_2_0 ps();", 0xFF804020},
        {"PixelShader = compile ps_2_0 ps();", 0xFF804020},
        {"VertexShader = compile vs_1_1 vs();", Green},
        {"", Green},
        {"VertexShader = NULL; PixelShader = compile ps_3_0 ps();", 0xFF804020},
        {"VertexShader = compile vs_2_0 vs(); PixelShader = null;", Green},
    };
    for (const auto& c : cases) {
        const auto program = compile(Vertex +
                                     "float4 tint = {0.5, 0.25, 0.125, 1};\n"
                                     "float4 ps(float4 colour : COLOR0) : COLOR { return tint; }\n" +
                                     technique(c.pass));
        if (!program) continue;
        draw(*program, Green);
        EXPECT_TRUE(looksLike(pixel(), c.expected)) << c.pass;
        EXPECT_EQ(program->everyPassHasPixelShader(), c.expected != Green) << c.pass;
    }
}

// Where a plain translation would differ from the hardware that effects were written for.
TEST_F(Programs, ComputesIntrinsicsAsTheHardwareDid) {
    // Both loops end with the counter at 3, so the functions return 0.75, or 191. hoisted reads k
    // after its loop, as the old HLSL scoping allows.
    const std::string uniforms = R"(
float minus = -3.5; float two = 2; float half = 0.5; float three = 3; float4 nothing = 0;
float2x2 m = {1, 2, 3, 4};
texture flat; sampler s = sampler_state { Texture = <flat>; MinFilter = Point; MagFilter = Point; };
texture faces; samplerCUBE c = sampler_state { Texture = <faces>; };
texture square; sampler q = sampler_state { Texture = <square>; MinFilter = Point; MagFilter = Point; };
float counted() { int i; for (i = 0; i < three; i++) {} return i / 4.0; }
float hoisted() { for (int k = 0; k < three; k++) {} return k / 4.0; }
)";
    // fmod keeps the sign of its first operand: fmod(-3.5, 2) is -1.5, which gives 0.75, or 191,
    // where a floored modulus of 0.5 would end up negative and black. pow and rsqrt use the
    // magnitude, so they give 0.25 and 1 / sqrt(4). Normalizing zero yields zero and leaves the
    // added 0.5.
    const struct {
        // m * m works element by element: 2 * 2 / 8 is 0.5, while a matrix product would hold 10
        // there and saturate.
        const char* colour;
        Argb expected;
    } cases[] = {
        {"-fmod(minus, two) / 2, 0, 0", rgb(191, 0, 0)},
        {"-(minus % two) / 2, 0, 0", rgb(191, 0, 0)},
        {"lit(half, half, two).yzw", rgb(128, 64, 255)},
        {"lit(-half, half, two).yzw", rgb(0, 0, 255)},
        {"lit(half, -half, two).yzw", rgb(128, 0, 255)},
        {"pow(-half, two), 0, 0", rgb(64, 0, 0)},
        {"rsqrt(-two * two), 0, 0", rgb(128, 0, 0)},
        {"normalize(nothing.xyz) + half", rgb(128, 128, 128)},
        {"tex1D(s, 0.75).rgb", Green},
        {"tex2D(q, 0.75).rgb", White},
        {"texCUBEproj(c, float4(1, 0, 0, -1)).rgb", 0xFF00FFFF},
        {"texCUBE(c, float3(0, 0, 1)).rgb", Blue},
        {"(m * m)[0][1] / 8, 0, 0", rgb(128, 0, 0)},
        {"counted(), hoisted(), 0", rgb(191, 191, 0)},
        {"vpos.x / 8, vpos.y / 8, 0", rgb(96, 64, 0)},
    };
    const auto flat = texture({2, 1}, {Red, Green});
    // The projected lookup divides by w, so (1, 0, 0, -1) becomes (-1, 0, 0) and finds the cyan
    // face.
    const auto faces = cube(*device);
    const auto square = fourColours();
    for (const auto& c : cases) {
        const auto program = compile(pixelEffect(uniforms, c.colour));
        if (!program) continue;
        // parameter fails on a missing name, so all three textures must stay listed even when the
        // expression uses none of them.
        parameter(*program, "flat").setTexture(flat.get());
        parameter(*program, "faces").setTexture(faces.get());
        parameter(*program, "square").setTexture(square.get());
        draw(*program);
        // vpos counts whole pixels, without the half of a pixel centre: at (3, 2) it gives 3 / 8
        // and 2 / 8, or 96 and 64.
        EXPECT_TRUE(looksLike(pixel(3, 2), c.expected)) << c.colour;
    }
}

TEST_F(Programs, TakesParametersOfEveryKind) {
    // Matrix values are given row by row whatever the declared packing, and a row vector on the
    // left of mul picks a row: (1, 0, 0, 0) takes 0, 0.5, 0.25 from either float4x4, and (0, 1, 0,
    // 0) takes 0, 0.5, 1 from the float4x3.
    const struct {
        const char* declaration;
        std::vector<float> values; ///< for `setFloats`, when not empty
        // Some cases test names and storage: point, line and linear are ordinary identifiers here,
        // r1 and r2 keep separate values though both name register c0, and twice and moved assign
        // to globals.
        const char* colour;
        Argb expected;
    } cases[] = {
        {"float f;", {0.5f}, "f, 0, 0", rgb(128, 0, 0)},
        {"float3 v = {1, 0, 1};", {}, "v", rgb(255, 0, 255)},
        {"float4 d = float4(0.25, 0.5, 0.75, 1);", {}, "d.rgb", rgb(64, 128, 191)},
        {"int i = 2; bool b = true;", {}, "i / 4.0, b, 0", rgb(128, 255, 0)},
        {"float4x4 m;",
         {0, 0.5f, 0.25f, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "mul(float4(1, 0, 0, 0), m).xyz",
         rgb(0, 128, 64)},
        {"row_major float4x4 m;",
         {0, 0.5f, 0.25f, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "mul(float4(1, 0, 0, 0), m).xyz",
         rgb(0, 128, 64)},
        {"float4x3 m;", {0, 0, 0, 0, 0.5f, 1, 0, 0, 0, 0, 0, 0}, "mul(float4(0, 1, 0, 0), m)", rgb(0, 128, 255)},
        {"float a[3];", {0.25f, 0.5f, 0.75f}, "a[1], a[2], a[0]", rgb(128, 191, 64)},
        {"float4 a[2] = {1, 0, 0, 0, 0, 0.5, 0, 0};", {}, "a[1].xyz", rgb(0, 128, 0)},
        {"struct L { float3 c; float k; }; L light = { {1, 0, 1}, 0.5 };", {}, "light.c * light.k", rgb(128, 0, 128)},
        {"static const float3 k = float3(0.5, 0.5, 0);", {}, "k", rgb(128, 128, 0)},
        {"const float c = 0.25;", {}, "c, c, c", rgb(64, 64, 64)},
        {"VECTOR v = {0, 1, 0, 0}; MATRIX m;", {}, "v.xyz + m[0].xyz", Green},
        {"float point = 0.25, line = 0.5, linear = 1;", {}, "point, line, linear", rgb(64, 128, 255)},
        {"float4 r1 : register(c0) = 1; float4 r2 : register(c0) = 0;", {}, "r1.x, r2.x, 0", Red},
        {"float g = 0.25; float twice() { g = g * 2; return g; }", {}, "twice(), 0, 0", rgb(128, 0, 0)},
        {"static const float w[3] = {0.25, 0.5, 0.75}; static float3 k = w[0] * 2;",
         {},
         "w[1], w[2], k.x",
         rgb(128, 191, 128)},
        {"float4x4 m; float4 moved() { m[3] = float4(0, 0.5, 0, 1); return mul(float4(0, 0, 0, 1), m); }",
         {},
         "moved().xyz",
         rgb(0, 128, 0)},
        {"float4 v = {0.25, 0.5, 0, 0};", {}, "((float[4])v)[1], 0, 0", rgb(128, 0, 0)},
        {"#define SCALE(x) ((x) * 0.5)\n#if SCALE(2) > 0\nfloat f = SCALE(1);\n#else\n#error no\n#endif",
         {},
         "f, 0, 0",
         rgb(128, 0, 0)},
    };
    for (const auto& c : cases) {
        const auto program = compile(pixelEffect(c.declaration, c.colour));
        if (!program) continue;
        // A case without values keeps its initialisers, or zero where it has none, like the MATRIX
        // that adds nothing to v.
        if (!c.values.empty()) program->parameters()[1].setFloats(c.values); // after uvScale
        draw(*program);
        EXPECT_TRUE(looksLike(pixel(), c.expected)) << c.declaration;
    }
}

TEST_F(Programs, SetsValuesBetweenDraws) {
    const auto program = compile(pixelEffect("float4 tint; float4 scale[2];", "tint.rgb * scale[1].x"));
    ASSERT_TRUE(program);
    const Parameter tint = parameter(*program, "tint"), scale = parameter(*program, "scale");
    // Five floats fill scale[0] and just the x of scale[1]: an array may be set in part.
    const float scales[] = {0, 0, 0, 0, 1};
    scale.setFloats(scales);
    for (const auto& [colour, value] : {std::pair{Red, Vector4{1, 0, 0, 1}}, {Blue, {0, 0, 1, 1}}}) {
        tint.setVector(value);
        draw(*program);
        EXPECT_TRUE(looksLike(pixel(), colour));
    }
    // Inside a pass, for the next draw.
    program->begin(*device);
    ASSERT_TRUE(program->applyNextPass());
    tint.setVector({0, 1, 0, 1});
    // Carries the green set after applyNextPass into the pass already applied, which began with
    // blue.
    program->commit();
    fill(White);
    program->end();
    EXPECT_TRUE(looksLike(pixel(), Green));
}

TEST_F(Programs, SharesParametersThroughThePool) {
    // Both programs start at 0.25, which would draw 64. Setting level to 1 through the first must
    // turn the second red, because a shared parameter has one value for both.
    const std::string text = pixelEffect("shared float level = 0.25;", "level, 0, 0");
    const auto first = compile(text), second = compile(text);
    ASSERT_TRUE(first && second);
    parameter(*first, "level").setFloats(std::array{1.f});
    draw(*second);
    EXPECT_TRUE(looksLike(pixel(), Red));
}

TEST_F(Programs, PassesUniformArgumentsAndChoosesShaders) {
    // Each compile fixes its uniform arguments: element 0 gives 0.25 in red, or 64, and element 1
    // gives 0.5 in green, or 128. The index is looked up again for the second draw, with no new
    // compile.
    const auto program = compile(Vertex + R"(
int which = 1;
float4 ps(uniform float level, uniform float3 mask) : COLOR { return float4(mask * level, 1); }
PixelShader shaders[2] = { compile ps_2_0 ps(0.25, float3(1, 0, 0)), compile ps_2_0 ps(0.5, float3(0, 1, 0)) };
technique t {
    pass a { VertexShader = compile vs_2_0 vs(); PixelShader = (shaders[which]); }
})");
    ASSERT_TRUE(program);
    draw(*program);
    EXPECT_TRUE(looksLike(pixel(), rgb(0, 128, 0)));
    parameter(*program, "which").setFloats(std::array{0.f});
    draw(*program);
    EXPECT_TRUE(looksLike(pixel(), rgb(64, 0, 0)));
}

TEST_F(Programs, SamplesAsTheSamplerStatesSay) {
    // With uvScale at 2, the centre of pixel 5 has u = 5.5 / 8 * 2 = 1.375. Wrapping gives 0.375,
    // in the red texel; clamping holds it at the green edge; mirroring gives 0.625, also green. At
    // pixel 1, u is 0.375, a quarter of the way from the red centre to the green one: 191 and 64.
    const struct {
        const char* states;
        int x;
        Argb expected;
    } cases[] = {
        {"MinFilter = POINT; MagFilter = point; AddressU = Wrap;", 5, Red},
        {"MinFilter = POINT; MagFilter = point; AddressU = CLAMP;", 5, Green},
        {"MinFilter = POINT; MagFilter = point; AddressU = Mirror;", 5, Green},
        {"MinFilter = Linear; MagFilter = Linear; AddressU = Clamp;", 1, rgb(191, 64, 0)},
    };
    const auto flat = texture({2, 1}, {Red, Green});
    for (const auto& c : cases) {
        const std::string prelude = "texture flat; sampler s = sampler_state { Texture = <flat>; " +
                                    std::string(c.states) + " AddressV = Clamp; };";
        const auto program = compile(pixelEffect(prelude, "tex2D(s, uv).rgb"));
        if (!program) continue;
        parameter(*program, "flat").setTexture(flat.get());
        parameter(*program, "uvScale").setFloats(std::array{2.f});
        draw(*program);
        EXPECT_TRUE(looksLike(pixel(c.x, 0), c.expected)) << c.states;
    }
}

// A fixed-function pass too reads the states and textures that the pass sets.
TEST_F(Programs, AppliesPassStatesAndRestoresThem) {
    const auto flat = texture({2, 1}, {Red, Green});
    // Drawn with 0x40, the first pass writes 64 and the second adds the factor's 64 to make 128,
    // both blend factors being One. The third adds 64 plus the texture: over red that is a full
    // red and 192 in the other channels.
    const auto program = compile(R"(
bool blend = true; int factor = 2; float4 grey = {0.25, 0.25, 0.25, 1};
texture flat;
technique t {
    pass first { Lighting = FALSE; ColorOp[0] = SelectArg1; ColorArg1[0] = Diffuse; }
    pass second {
        ALPHABLENDENABLE = <blend>; srcblend = (factor); DestBlend = 1 + 1; TextureFactor = <grey>;
        ColorOp[0] = selectarg1; colorarg1[0] = tfactor;
    }
    pass third {
        CullMode = None; Texture[1] = <flat>; MinFilter[1] = Point; MagFilter[1] = Point; AddressU[1] = Clamp;
        ColorOp[1] = Add; ColorArg1[1] = Texture; ColorArg2[1] = Current; TexCoordIndex[1] = 0;
    }
})");
    ASSERT_TRUE(program);
    parameter(*program, "flat").setTexture(flat.get());
    draw(*program, 0xFF404040);
    // Each pass keeps the states of those before it: the third adds the texture to the factor, and blends that on.
    EXPECT_TRUE(looksLike(pixel(1, 0), rgb(255, 192, 192)));
    EXPECT_TRUE(looksLike(pixel(6, 0), rgb(192, 255, 192)));
    // Blending, the stages and the texture are as before.
    fill(0xFF202020);
    // Were blending still on, or the factor or texture still in use, this grey would not come out
    // as 32.
    EXPECT_TRUE(looksLike(pixel(6, 0), rgb(32, 32, 32)));
    set(RenderState::CullMode, StateValue(Cull::Clockwise));
    fill(Blue);
    EXPECT_TRUE(looksLike(pixel(6, 0), rgb(32, 32, 32))) << "the cull mode is restored";
}

TEST_F(Programs, AssemblesShaders) {
    // The constant assignment loads tint into c4, so the white vertex colour reaches the pixel
    // shaders as v0 = (0.5, 0.5, 1). Spaces alone may separate instructions.
    const std::string vertex = "VertexShader = asm { vs.1.1 dcl_position v0 dcl_color v1 dcl_texcoord v2\n"
                               "mov oPos, v0 mul oD0, v1, c4 mov oT0, v2 }; VertexShaderConstant[4] = <tint>;";
    // The texture is green throughout, so multiplying by v0 leaves 128 in green. In the texcrd
    // case the coordinate at pixel 7 is 7.5 / 8 = 0.9375, which _bx2 turns into 2 * (0.9375 - 0.5)
    // = 0.875, or 223.
    const struct {
        const char* pixel;
        Argb expected;
    } cases[] = {
        {"ps.1.1 tex t0 mul r0, t0, v0", rgb(0, 128, 0)},
        {"ps_1_2\n tex t0\n mul r0, t0, v0 // that is all\n", rgb(0, 128, 0)},
        {"ps.1.3 def c0, 1, 0, 0, 1 tex t0 add_sat r0, t0, c0", rgb(255, 255, 0)},
        {"ps.1.4 def c1, 0, 0, 0.5, 0 texld r0, t0 mad r0, r0, v0, c1", rgb(0, 128, 128)},
        {"ps.1.4 texcrd r0.xyz, t0 mov r0, r0_bx2", rgb(223, 223, 0)},
        {"ps.1.1 def c2, 0.5, 0.5, 0.5, 0.5 mov r0, c2 +mov r0.a, v0.a", rgb(128, 128, 128)},
    };
    const auto flat = texture({2, 1}, {Green, Green});
    for (const auto& c : cases) {
        const auto program = compile("float4 tint = {0.5, 0.5, 1, 1}; texture flat;\n" +
                                     technique(vertex + "Texture[0] = <flat>; PixelShader = asm { " + c.pixel + " };"));
        if (!program) continue;
        parameter(*program, "flat").setTexture(flat.get());
        draw(*program, White);
        EXPECT_TRUE(looksLike(pixel(7, 7), c.expected)) << c.pixel;
    }
}

// However long a parameter makes them, the loops of one run stop together after 4096 rounds.
TEST_F(Programs, EndsLongLoops) {
    // Each round adds 1 / 16384, so 4096 rounds make 0.25, or 64, and the first loop uses them all
    // up. With a separate limit for each loop, 4096 + 2048 + 4096 rounds would give 0.625, about
    // 159.
    const auto program = compile(pixelEffect(R"(
        int count = 1000000;
        float counted() {
            float x = 0;
            for (int i = 0; i < count; i++) x += 1.0 / 16384;
            int k = 0;
            while (k++ < count) { if (k > 2048) break; x += 1.0 / 16384; }
            do x += 1.0 / 16384; while (true);
            return x;
        }
    )",
                                             "counted(), 0, 0"));
    ASSERT_TRUE(program);
    draw(*program);
    EXPECT_TRUE(looksLike(pixel(), rgb(64, 0, 0)));
}

TEST_F(Programs, ChoosesTheFirstTechniqueThatWorks) {
    // The missing function rules out its own technique but not the effect. later would compile too
    // but draw red, so green shows that the search stops at the first technique that works.
    const auto program = compile(Vertex + R"(
float4 red() : COLOR { return float4(1, 0, 0, 1); }
float4 green() : COLOR { return float4(0, 1, 0, 1); }
technique broken { pass p { PixelShader = compile ps_2_0 missing(); } }
technique works { pass p { PixelShader = compile ps_2_0 green(); } }
technique later { pass p { PixelShader = compile ps_2_0 red(); } }
)");
    ASSERT_TRUE(program);
    draw(*program);
    EXPECT_TRUE(looksLike(pixel(), Green));
}

TEST_F(Programs, WritesTwoColours) {
    // Just the back buffer is bound, so COLOR0 lands there, and the white COLOR1, which has no
    // target, must not disturb it.
    const auto program = compile(Vertex + R"(
struct Colours { float4 first : COLOR0; float4 second : COLOR1; };
Colours ps() { Colours result; result.first = float4(0, 0, 1, 1); result.second = 1; return result; }
)" + technique("PixelShader = compile ps_2_0 ps();"));
    ASSERT_TRUE(program);
    draw(*program);
    EXPECT_TRUE(looksLike(pixel(), Blue));
}

// Each is an error that is reported, never a crash or a wait.
TEST_F(Programs, RefusesBrokenEffects) {
    const std::string pass = "technique t { pass p { PixelShader = compile ps_2_0 ps(); } }";
    // Several cases would cause endless work or deep recursion if taken literally: macros that
    // expand into each other, a function that calls itself, a huge array and ten thousand open
    // brackets.
    const std::string cases[] = {
        "",
        "\xFF\xFF\xFF\xFF",
        "technique",
        "technique t { pass p { VertexShader = compile vs_2_0 nothing(); } }",
        "float4 ps() : COLOR { return 1 } " + pass,
        "float4 ps() : COLOR { return undefined; } " + pass,
        "#include \"other.fx\"\n" + pass,
        "#define A A B\n#define B A\nfloat4 ps() : COLOR { return A; } " + pass,
        "float4 ps() : COLOR { return ps(); } " + pass,
        "float4 ps() : COLOR { return float4(1, 2); } " + pass,
        "float a[100000000]; float4 ps() : COLOR { return a[0]; } " + pass,
        "#if 1\nfloat4 ps() : COLOR { return 1; } " + pass,
        std::string(10000, '(') + pass,
        std::string(10000, '{') + pass,
        "technique t { pass p { PixelShader = asm { ps.1.1 mov r0, c999 mov r0, v0[a0.x] }; } }",
        "technique t { pass p { VertexShader = asm { vs.1.1 mov oPos, c[a0.x + 300] }; } }",
        "technique t { pass p { PixelShader = asm { ps.3.0 mov oC0, c0 }; } }",
    };
    for (const std::string& text : cases) {
        std::unique_ptr<Program> program = Program::parse("broken.fx", asBytes(text));
        // Refusal may come at either step: parse returns null, or no technique suits the device.
        // The message is cut short because two of the texts exceed 10000 characters.
        EXPECT_FALSE(program && program->chooseTechnique(device.get())) << text.substr(0, 100);
    }
}

// Effects in the styles that games and tools of the time wrote them in, each of which must compile and draw.
TEST_F(Programs, CompilesEffectsOfEveryStyle) {
    int count = 0;
    for (const char* folder : {"/platform/effect/corpus", "/render/effects"}) {
        // A file added to either folder is tested without a change here, so each entry must be an
        // effect.
        for (const auto& file : std::filesystem::directory_iterator(std::string(VEK_TEST_SOURCES) + folder)) {
            const std::string text = test::contentsOf(file.path().string());
            const auto program = Program::parse(file.path().filename().string(), asBytes(text));
            EXPECT_TRUE(program && program->chooseTechnique(device.get())) << file.path();
            if (program) draw(*program);
            ++count;
        }
    }
    // Without this, folders that had lost their files would let the test pass with little or
    // nothing checked.
    EXPECT_GE(count, 28);
}

} // namespace
} // namespace vek::fx
