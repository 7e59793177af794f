/*
 * Tests effects through scripts that write their own effect files. Each script begins with the
 * shared stage, whose effect() turns an expression into a pixel shader, so that a value inside the
 * effect becomes a colour that can be read from the ball. using() wraps an effect in a material,
 * and shows() draws it and checks one pixel. shows() numbers its captures through the global
 * shots, so that every picture has a name of its own. A component of 0.5 appears as 0x80, 0.25 as
 * 0x40 and 0.75 as 0xBF.
 */
#include "support/drawing_game.h"

namespace vek::test {
namespace {

/// A ball that fills the middle of the picture, seen from (0, 0, -4), and helpers for effects:
/// - `effect(name, pixel [, more])` writes and loads an effect whose pixel shader returns float4(pixel, 1), after the
///   declarations in `more`; the vertex shader places the ball through the world-view-projection matrix.
/// - `using(name [, edit])` makes a material with that effect, edited inside its lock.
/// - `shows(material, colour [, x, y])` draws the ball in that material and expects that colour in the middle.
const std::string Stage = R"(
    new(262, "stage") set(262, 275, 1, 1, 1)
    new(260, "eye") set(260, 262, 1, 1, 0.5, 100) lookFrom(0, 0, -4)
    new(257, "ball", 2049, 16, 16)
    material() ball = new(0x100101)
    function write(name, text) local file = io.open(name, "w") file:write(text) file:close() end
    function effect(name, pixel, more)
        write(name, (more or "") .. [[
            float4x4 wvp : WorldViewProjection;
            float4 vs(float4 p : POSITION) : POSITION { return mul(wvp, p); }
            float4 colour() : COLOR { return float4(]] .. pixel .. [[, 1); }
            technique t { pass p { VertexShader = compile vs_2_0 vs(); PixelShader = compile ps_2_0 colour(); } }
        ]])
        return load(136273, name)
    end
    function using(name, edit)
        return material(function() set(261, 136273, name) if edit then edit() end end)
    end
    function shows(id, colour, x, y)
        state(261, id) state(0x100101, ball) set(0x100101, 261)
        shots = (shots or 0) + 1 capture("shot" .. shots, render) expectPixel(x or 64, y or 64, colour)
    end
)";

// Each row holds the pixel expression, the declaration, an optional edit of the material, the
// colour and an optional step that runs once the material is current. Semantic names are written
// in different cases on purpose of the check: capitals, small letters and mixtures must all be
// recognised.
TEST(Effects, SupplyTheSemantics) {
    // The ball stands at x = 0.5 and the light at (1, 2, 3). In world space a quarter of the
    // light's position is 0.25, 0.5, 0.75, or 0x4080BF; relative to the ball x is 0.5, and a
    // quarter of that is 0x20. The ball's 0.5 also tells the matrices apart: world has it in
    // w[0].w and worldNT in w[3].x. Pixel 68 lies on the ball although it was moved.
    EXPECT_TRUE(DrawingGame().draws(Stage + R"lua(
        moveTo(0x100101, 0.5, 0, 0)
        new(258) set(0x100102, 275, 0, 0.5, 1) set(0x100102, 276, 1, 0.5, 0) set(0x100102, 277, 0.25, 1, 0.5)
        moveTo(0x100102, 1, 2, 3)
        local rows = {
            {"a.rgb", "float4 a : MATERIALAMBIENT;", function() set(261, 275, 0.25, 0.5, 1) end, 0xFF8040},
            -- Red and blue come exchanged.
            {"d.rgb", "float4 d : materialdiffuse;", function() set(261, 276, 0.25, 0.5, 1) end, 0x4080FF},
            {"s.rgb", "float4 s : MaterialSpecular;", function() set(261, 277, 0.25, 0.5, 1) end, 0xFF8040},
            {"p / 8, 0, 0", "float p : materialpower;", function() set(261, 5397, 4) end, 0x800000},
            {"0, a, 0", "float a : materialalpha;", function() set(261, 1572, 0.5) set(261, 4610) end, 0x008000},
            {"l.rgb", "float4 l : lightambient;", nil, 0x0080FF},
            {"l.rgb", "float4 l : LIGHTDIFFUSE;", nil, 0xFF8000},
            {"l.rgb", "float4 l : lightspecular;", nil, 0x40FF80},
            {"l.xyz / 4", "float4 l : lightposworld;", nil, 0x4080BF},
            {"l.xyz / 4", "float4 l : lightpos;", nil, 0x2080BF},
            -- The eye position is the translation of the view matrix.
            {"e.z / 8, e.w, 0", "float4 e : eyepos;", nil, 0x80FF00},
            {"w[0].w, w[3].x, 0", "float4x4 w : world;", nil, 0x800000},
            {"w[0].w, w[3].x, 0", "float4x4 w : worldNT;", nil, 0x008000},
            {"t > 0, 0, 0", "float t : time;", nil, 0xFF0000},
            {"r < 0.5, r >= 0, 0", "float r : random;", nil, 0xFFFF00},
            {"t[3].xyz", "float4x4 t : TEXTUREMUL1;", nil, 0x804000,
             function() lock(263) translate(true, 0.5, 0.25, 0) unlock() end},
            -- A known name on a parameter of another class is an ordinary parameter.
            {"w.xyz", "float4 w : world = {0, 0, 1, 1};", nil, 0x0000FF},
        }
        for i, row in ipairs(rows) do
            expect(effect("row" .. i .. ".fx", row[1], row[2]), true)
            local id = using("row" .. i .. ".fx", row[3])
            if row[5] then state(261, id) row[5]() end
            shows(id, row[4], 68, 64)
        end
    )lua"));
}

// The vertex shaders transform the ball with the matrices that the semantics give, which arrive transposed.
TEST(Effects, SupplyTheTransforms) {
    // Six products of different matrices must put the ball in the same place. Its right edge is at
    // 0.5 + 1 = 1.5, which get() projects to the screen; 3 pixels inside must be red and 3 outside
    // black. A ball left at the origin would cover (40, 64). The fifth product goes through the
    // view and back, and the last uses worldNT with the vector on the left, as that matrix is not
    // transposed. The strings in this script contain a bracket before a quote, so the raw string
    // needs its lua delimiter.
    EXPECT_TRUE(DrawingGame().draws(Stage + R"lua(
        moveTo(0x100101, 0.5, 0.25, 0)
        local placements = {
            "mul(wvp, p)",
            "mul(vp, mul(w, p))",
            "mul(pr, mul(wv, p))",
            "mul(pr, mul(v, mul(w, p)))",
            "mul(vp, mul(iv, mul(v, mul(w, p))))",
            "mul(mul(p, wnt), transpose(vp))",
        }
        for i, placement in ipairs(placements) do
            write("place" .. i .. ".fx", [[
                float4x4 wvp : WORLDVIEWPROJ; float4x4 vp : ViewProjection; float4x4 w : World; float4x4 wnt : WorldNT;
                float4x4 wv : WorldView; float4x4 pr : Projection; float4x4 v : View; float4x4 iv : InverseView;
                float4 vs(float4 p : POSITION) : POSITION { return ]] .. placement .. [[; }
                float4 colour() : COLOR { return float4(1, 0, 0, 1); }
                technique t { pass p { VertexShader = compile vs_1_1 vs(); PixelShader = compile ps_2_0 colour(); } }
            ]])
            expect(load(136273, "place" .. i .. ".fx"), true)
            local x, y = get(260, 279, 1.5, 0.25, 0)
            local edge = math.floor(x + 0.5)
            shows(using("place" .. i .. ".fx"), 0xFF0000, edge - 3, math.floor(y))
            expectPixel(edge + 3, math.floor(y), 0x000000)
            expectPixel(40, 64, 0x000000)
        end
    )lua"));
}

// The pixel is a sum of terms, one for each kind of parameter, and the script sets the others to 0
// to see one at a time. The two matrices start at 0 for that reason: a row left over would add to
// every later colour.
TEST(Effects, TakeParametersFromScripts) {
    // Rows arrive as they are written: the 0.5 in the last row of m appears in m[3]. With twelve
    // values n[2] gives blue 0.5 and the filled-in n[1].w adds 0.5 to all, so 0x8080FF. A material
    // without values of its own draws with what the effect holds, so plain turns grey after grey
    // was drawn. After the effect is gone and loaded again, old positions stay dead and tint is
    // back at its white default.
    EXPECT_TRUE(DrawingGame().draws(Stage + R"lua(
        expect(effect("tint.fx", "tint.rgb * level + m[3].xyz + n[2].xyz + n[1].www * 0.5 + scale[2]", [[
            float4 tint = {1, 1, 1, 1}; float level = 1; float scale[3]; float4x4 m = 0; float4x4 n = 0;
        ]]), true)
        local tint, level, scale = get(136273, "tint.fx", "tint"), get(136273, "TINT.FX", "Level"), get(136273, "tint.fx", "scale")
        local m, n = get(136273, "tint.fx", "m"), get(136273, "tint.fx", "n")
        expect({get(136273, "tint.fx", "missing"), get(136273, "missing.fx", "tint")}, {false, false})
        local plain = using("tint.fx")
        set(136273, tint, 1, 0, 0, 1)
        shows(plain, 0xFF0000)
        set(136273, tint, 0, 1, 0)
        set(136273, level, 0.5)
        shows(plain, 0x008000)
        set(136273, level, 0)
        set(136273, scale, 0, 0, 0.5)
        shows(plain, 0x808080)
        set(136273, scale, 0, 0, 0)
        set(136273, m, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0.5, 0, 1)
        shows(plain, 0x008000)
        -- Twelve values leave 1 at the end of every row.
        set(136273, m, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
        set(136273, n, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, 0, 0, 0)
        shows(plain, 0x8080FF)
        set(136273, m, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
        set(136273, n, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
        set(136273, level, 1)

        -- Each material gives its own values when it draws.
        local blue = using("tint.fx", function() set(261, 136274, get(261, 136274, "tint"), 0, 0, 1, 1) end)
        local grey = using("tint.fx", function()
            local position = get(261, 136274, "tint")
            expect({position, get(261, 136274, "TINT"), get(261, 136274, "level")}, {0, 0, 1})
            set(261, 136274, position, 0.5, 0.5, 0.5, 1)
            set(261, 136274, 1, 1)
            expect(get(261, 136274, "missing"), false)
        end)
        shows(blue, 0x0000FF)
        shows(grey, 0x808080)
        shows(plain, 0x808080)
        -- Indices outside the table and the list do nothing.
        set(136273, 1e6, 1) set(136273, -1, 1) set(136273, "tint", 1)
        lock(261) set(261, 136274, 99, 1, 1, 1, 1) set(261, 136274, -1, 1) unlock()
        shows(blue, 0x0000FF)

        -- Once its last material lets it go, the effect is gone, and what pointed into it does nothing.
        expect(effect("other.fx", "tint.rgb", "float4 tint = {1, 1, 0, 1};"), true)
        for _, id in ipairs({plain, blue, grey}) do state(261, id) lock(261) set(261, 136273, "other.fx") unlock() end
        set(136273, tint, 1, 0, 0, 1) set(136273, m, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1)
        shows(blue, 0xFFFF00)
        expect(load(136273, "tint.fx"), true)
        expect({get(136273, "tint.fx", "tint") ~= tint, get(136273, "other.fx", "tint") ~= tint}, {true, true})
        set(136273, tint, 1, 0, 0, 1)
        shows(using("tint.fx"), 0xFFFFFF)
    )lua"));
}

// Each of the two samplers gives half of the colour, so the result shows which texture each one
// received, and a texture that is not there adds nothing.
TEST(Effects, BindTexturesByNameAndBySlot) {
    // named.fx finds red.tga by its annotation, and red at half strength is 0x800000. A texture in
    // the material takes the place of that one: blue gives 0x000080. In slots.fx the material
    // fills 263 and 540 but not 521, and the effect's second texture still gets the one in 540, so
    // green and blue give 0x008080.
    EXPECT_TRUE(DrawingGame().draws(Stage + R"lua(
        texture("red.tga", 1, {0xFF0000}) texture("green.tga", 1, {0x00FF00}) texture("blue.tga", 1, {0x0000FF})
        expect(effect("named.fx", "tex2D(a, 0.5).rgb * 0.5 + tex2D(b, 0.5).rgb * 0.5", [[
            texture named < string name = "red.tga"; >;
            texture missing < string Name = "absent.png"; >;
            sampler a = sampler_state { Texture = <named>; };
            sampler b = sampler_state { Texture = <missing>; };
        ]]), true)
        shows(using("named.fx"), 0x800000)
        -- Every texture parameter without a semantic takes the material's textures in order, named or not.
        shows(using("named.fx", function() set(261, 263, "blue.tga") end), 0x000080)
        expect(effect("slots.fx", "tex2D(a, 0.5).rgb * 0.5 + tex2D(b, 0.5).rgb * 0.5", [[
            texture first; texture second;
            sampler a = sampler_state { Texture = <first>; };
            sampler b = sampler_state { Texture = <second>; };
        ]]), true)
        shows(using("slots.fx", function() set(261, 263, "green.tga") set(261, 540, "blue.tga") end), 0x008080)
    )lua"));
}

// A load that fails returns false and lets the script go on, whether the file is missing or does
// not compile. The name is found in any case, so WHITE.fx is white.fx.
TEST(Effects, LoadAndFailAsScriptsExpect) {
    // The second argument of draws() is the message expected from broken.fx; missing.fx has none
    // in it. The compiled effect is drawn before and after a reset with the same material, so it
    // has to survive the reset. The last material falls back to its own ambient colour, given blue
    // first, and is red under the white light of the stage.
    EXPECT_TRUE(DrawingGame().draws(Stage + R"lua(
        expect(effect("white.fx", "1, 1, 1"), true)
        expect(load(136273, "WHITE.fx"), true)
        expect(load(136273, "missing.fx"), false)
        write("broken.fx", "technique t { pass p { PixelShader = compile ps_2_0 nothing(); } }")
        expect(load(136273, "broken.fx"), false)
        -- A compiled effect is the word 0xFFFFFFFF and the text.
        write("compiled.fxo", "\255\255\255\255" .. [[
            float4 green() : COLOR { return float4(0, 1, 0, 1); }
            technique t { pass p { PixelShader = compile ps_2_0 green(); } }
        ]])
        expect(load(136273, "compiled.fxo"), true)
        local green = using("compiled.fxo")
        acrossReset(function() shows(green, 0x00FF00) end)
        -- A material whose effect failed draws without it.
        shows(using("broken.fx", function() set(261, 275, 0, 0, 1) end), 0xFF0000)
    )lua",
                                    "broken.fx(1): error: there is no function 'nothing' (technique 't')\n"));
}

} // namespace
} // namespace vek::test
