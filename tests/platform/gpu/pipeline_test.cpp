/*
 * Checks the device's fixed-function stages, render states, buffers and shader pairing on an 8 by
 * 8 window. A test changes states, transforms or lights, draws over the target, and compares
 * pixels read back, or counted by an occlusion query, with expected values. States and depth last
 * from one draw to the next, so the order of steps within a test matters.
 */
#include "base/number.h"
#include "platform/gpu/device_fixture.h"

namespace vek::gpu {

namespace {

using enum RenderState;
using Pipeline = GpuTest;

TEST_F(Pipeline, LightsVertices) {
    // The surface is so small that all its corners are lit alike. It lies 10 in front of the eye.
    device->setTransform(TransformKind::World, Matrix4::translation({5, 0, 10}));
    device->setTransform(TransformKind::View, Matrix4::translation({-5, 0, 0}));
    // The view centres the speck, whose corners at plus and minus 0.001 just fill this window of
    // 0.002.
    device->setTransform(TransformKind::Projection, Matrix4::orthographic(0.002f, 0.002f, 1, 20));
    Quad speck = quad(0xFFFF8000, 0);
    for (TexturedVertex& vertex : speck) vertex.position = vertex.position / 1000;
    set(Lighting, true);
    set(SpecularEnable, true);
    set(Ambient, 0xFF333333);
    // The channels separate the terms: red is diffuse alone, green is half the diffuse plus 0.2
    // emissive, and blue is ambient plus specular. Unlit, that leaves 0, 51, 51.
    device->setMaterial({.ambient = {0, 0, 1}, .specular = {0, 0, 1}, .emissive = {0, 0.2f, 0}, .power = 2});
    device->enableLight(3, true);

    const Colour white = {1, 1, 1};
    // From the surface at (5, 0, 10) the light is (3, 0, -4) away, a distance of 5. Terms of 0.1
    // make the divisor 1 + 0.5 + 2.5 = 4, and a range of 4 falls short.
    const auto point = [&](float range, float linear, float square) {
        return Light{.diffuse = white, .position = {8, 0, 6}, .range = range, .attenuation = {1, linear, square}};
    };
    // The surface lies 0.64 radians off the axis. Half of theta 1.4 is 0.7, so it is fully lit;
    // half of phi 1 is 0.5, so it is outside. With 0 and Pi, 0.8 squared times the cosine 0.8 is
    // 0.512, or 131.
    const auto spot = [&](float theta, float phi) {
        return Light{LightType::Spot, white, {}, {}, {8, 0, 6}, {0, 0, 1}, 9, 2, {1, 0, 0}, theta, phi};
    };
    const auto sun = [&](Vector3 direction, Colour specular, Colour ambient) {
        return Light{LightType::Directional, white, specular, ambient, {}, direction};
    };
    const struct {
        Light light;
        int red, green, blue;
    } cases[] = {
        {point(6, 0, 0), 204, 153, 51},     // 5 away, at a cosine of 0.8
        {point(6, 0.1f, 0.1f), 51, 77, 51}, // a quarter arrives
        {point(4, 0, 0), 0, 51, 51},
        {spot(1.4f, 2), 204, 153, 51},
        {spot(0, Pi), 131, 117, 51}, // 0.8 squared is left of the cone
        {spot(0.5f, 1), 0, 51, 51},
        {sun({0, 0, 2}, {}, {}), 255, 179, 51},
        {sun({0, 0, -1}, white, {0, 0, 0.4f}), 0, 51, 153},
        {sun({4, 0, 3}, {0, 0, 0.5f}, {}), 153, 128, 153}, // the half vector's cosine squared is 0.8
    };
    for (const auto& c : cases) {
        device->setLight(3, c.light);
        device->drawQuads(speck);
        EXPECT_TRUE(looksLike(pixel(), packArgb(255, c.red, c.green, c.blue))) << &c - cases;
    }

    device->setLight(3, sun({0, 0, 1}, {}, {}));
    device->setLight(0, point(6, 0.1f, 0.1f));
    device->enableLight(0, true);
    // Scaling z by 2 halves the normal, which follows the inverse transpose. The sun gives 0.5 and
    // the point light 0.8 / 4 / 2 = 0.1, together 0.6, or 153.
    device->setTransform(TransformKind::World, Matrix4::scaling({1, 1, 2}) * Matrix4::translation({5, 0, 10}));
    device->drawQuads(speck);
    EXPECT_TRUE(looksLike(pixel(), packArgb(255, 153, 128, 51))) << "two lights on a normal of half length";
    set(NormalizeNormals, true);
    set(ColourVertex, false);
    // With unit normals the lights sum to 1.2 again, and the material's 0.4 replaces the vertex
    // colour: 0.48, or 122.
    device->setMaterial({.diffuse = {0, 0.4f, 0}});
    device->drawQuads(speck);
    EXPECT_TRUE(looksLike(pixel(), packArgb(255, 0, 122, 0)));
}

TEST_F(Pipeline, FogsByDepth) {
    set(FogEnable, true);
    set(FogColour, Blue);
    set(FogStart, 1.f);
    set(FogEnd, 5.f);
    set(FogDensity, 0.25f);
    device->setTransform(TransformKind::World, Matrix4::scaling({9, 9, 1}));
    device->setTransform(TransformKind::Projection, Matrix4::perspective(1, 1, 1, 10));
    // At distance 2, linear fog keeps (5 - 2) / (5 - 1) = 0.75 of the red, Exp e^-0.5 = 0.61 and
    // Exp2 e^-0.25 = 0.78. Where both modes are set, the table's wins.
    const struct {
        Fog table, vertex;
        int red;
    } cases[] = {{Fog::Linear, Fog::Exp, 191},
                 {Fog::Exp, Fog::None, 155},
                 {Fog::Exp2, Fog::None, 199},
                 {Fog::None, Fog::Linear, 191},
                 {Fog::None, Fog::None, 255}};
    for (const auto& c : cases) {
        set(FogTableMode, c.table);
        set(FogVertexMode, c.vertex);
        fill(Red, 2);
        EXPECT_TRUE(looksLike(pixel(), packArgb(255, c.red, 0, 255 - c.red))) << &c - cases;
    }

    set(FogTableMode, Fog::Exp);
    // Under an orthographic projection table fog goes by depth, not distance: 2 / 4 = 0.5 gives
    // e^-0.125 = 0.88, or 225.
    device->setTransform(TransformKind::Projection, Matrix4::orthographic(2, 2, 0, 4));
    fill(Red, 2);
    EXPECT_TRUE(looksLike(pixel(), packArgb(255, 225, 0, 30))); // at depth 0.5
}

TEST_F(Pipeline, BlendsByEveryFactor) {
    // Source (1, 0.6, 0.2) with alpha 0.4, over (0.2, 0.4, 0.8) with alpha 0.8.
    const auto target = device->createRenderTexture({1, 1}, Format::A8R8G8B8);
    device->setRenderTarget(target.get(), nullptr);
    set(AlphaBlendEnable, true);
    set(BlendFactor, 0x00FF0000);
    // The destination factor stays Zero, except that factors 12 and 13 replace it too: for 12, red
    // is 1 * 0.4 + 0.2 * 0.6 = 0.52, or 0x85.
    const Argb expected[] = {0x00000000, 0x66FF9933, 0x29FF5C0A, 0x3D003D29, 0x29663D14,
                             0x3D995C1F, 0x52CC7A29, 0x14331F0A, 0x52333D29, 0x14CC5C0A,
                             0x66331F0A, 0xA3857A8F, 0x8FAD8570, 0x00FF0000, 0x66009933};
    for (int factor = 1; factor <= 15; ++factor) {
        device->clear(0xCC3366CC, false);
        set(SrcBlend, factor);
        fill(0x66FF9933);
        EXPECT_TRUE(looksLike(pixel(*target), expected[factor - 1])) << factor;
    }

    device->setRenderTarget(nullptr, nullptr);
    device->clear(0x00000040, false);
    set(SrcBlend, Blend::DestAlpha);
    set(SrcBlend, 16);
    set(DestBlend, Blend::One);
    set(ColourWriteEnable, 5);
    // The destination alpha counts as 1 despite the clear to 0, so the source is added whole and
    // blue becomes 0x40 + 0x40.
    fill(0x00404040);
    EXPECT_EQ(pixel(), 0xFF400080) << "the back buffer is opaque, a wrong factor is ignored, and green is masked";
}

TEST_F(Pipeline, DropsPixelsByAlphaDepthAndWinding) {
    const auto passes = [&](Argb colour, float z) {
        // Depth is left alone here, so what earlier calls wrote decides the later ones.
        device->clear(Black, false);
        fill(colour, z);
        return pixel() != Black;
    };
    EXPECT_TRUE(passes(Red, 0.5f));
    EXPECT_TRUE(passes(Red, 0.5f));
    EXPECT_FALSE(passes(Red, 0.6f));
    EXPECT_FALSE(passes(Red, -0.1f));
    set(ZWriteEnable, false);
    set(DepthBias, -0.01f);
    // The bias makes this 0.499, in front of the stored 0.5; the next, at 0.52, stays behind.
    EXPECT_TRUE(passes(Red, 0.509f));
    EXPECT_FALSE(passes(Red, 0.53f));
    device->clear(Black, true);
    EXPECT_TRUE(passes(Red, 0.9f)) << "clearing ignores the write mask";

    set(AlphaTestEnable, true);
    set(AlphaRef, 0x80);
    set(AlphaFunc, Compare::Greater);
    EXPECT_FALSE(passes(0x80FF0000, 0.5f));
    EXPECT_TRUE(passes(0x81FF0000, 0.5f));
    set(CullMode, Cull::Clockwise);
    EXPECT_FALSE(passes(Red, 0.5f));
}

TEST_F(Pipeline, CountsFrontAndBackFacesInTheStencil) {
    const auto target = device->createRenderTexture(Screen, Format::X8R8G8B8);
    const auto depth = device->createDepthBuffer(Screen);
    for (Texture* colour : {target.get(), static_cast<Texture*>(nullptr)}) {
        device->setRenderTarget(colour, colour ? depth.get() : nullptr);
        device->clear(Black, true);
        device->saveStates();
        set(StencilEnable, true);
        set(TwoSidedStencilMode, true);
        set(CullMode, Cull::None);
        set(StencilPass, StencilOp::Increment);
        set(CcwStencilPass, StencilOp::Decrement);
        Quad back = quad(Red);
        std::swap(back[1], back[3]);
        // The reversed quad takes the stencil from 0 to 255 by wrapping, and three front faces
        // bring it to 2. Clamping at 0 would end at 3, and the green fill would fail.
        for (const Quad& faces : {back, quad(Red), quad(Red), quad(Red)}) device->drawQuads(faces);

        set(StencilPass, StencilOp::Keep);
        set(StencilFunc, Compare::Equal);
        set(StencilRef, 2);
        fill(Green);
        set(StencilRef, 1);
        fill(Blue);
        EXPECT_EQ(colour ? pixel(*colour) : pixel(), Green);
        // Otherwise the Equal test would carry over and stop the second round from counting.
        device->restoreStates();
    }
}

TEST_F(Pipeline, FlatShadingTakesTheFirstVertex) {
    Quad shaded = quad(Blue);
    shaded[0].colour = Red;
    set(ShadeMode, Shade::Flat);
    device->drawQuads(shaded);
    // This corner belongs to a blue vertex, so smooth shading would make it nearly blue.
    EXPECT_EQ(pixel(7, 7), Red);
}

TEST_F(Pipeline, EveryOtherTriangleOfAStripIsTurned) {
    // Top left, top right, bottom left, bottom right: both triangles face the viewer.
    const Quad corners = quad(Green);
    // The second triangle, top right, bottom left, bottom right, runs counterclockwise as listed
    // and would be culled if the strip did not turn it.
    const std::array strip = {corners[0], corners[1], corners[3], corners[2]};
    set(CullMode, Cull::CounterClockwise);
    const auto query = device->createOcclusionQuery();
    query->begin();
    device->draw(Primitive::TriangleStrip, strip);
    EXPECT_EQ(query->end(), Screen.width * Screen.height);
    EXPECT_EQ(pixel(7, 7), Green);
    EXPECT_EQ(pixel(0, 0), Green);
}

TEST_F(Pipeline, DrawsFromBuffersAndNeverBeyondThem) {
    const auto vertices = createBuffer(), indices = createBuffer();
    const auto query = device->createOcclusionQuery();
    const Geometry geometry{vertices.get(), {}, indices.get(), IndexType::Bits32};
    const auto pixelsDrawn = [&](int first, int count) {
        query->begin();
        device->draw(Primitive::Triangles, geometry, first, count);
        return query->end();
    };
    indices->write(bytesOf(std::vector<uint32_t>{0, 1, 900, 0, 1, 2, 0, 2, 3}));
    vertices->write(bytesOf(std::vector<Vector3>{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}));
    // Of the 600 indices asked for, the 6 that exist are drawn, in white for want of vertex
    // colours. Below, a triangle that names vertex 900 and a negative start draw nothing.
    EXPECT_EQ(pixelsDrawn(3, 600), 64);
    EXPECT_EQ(pixel(), White);
    EXPECT_EQ(pixelsDrawn(0, 3), 0);
    EXPECT_EQ(pixelsDrawn(-3, 9), 0);
    vertices->write(bytesOf(std::vector<Vector3>{{-1, 1}, {0, 1}, {0, -1}, {-1, -1}}));
    EXPECT_EQ(pixelsDrawn(3, 6), 32);
}

TEST_F(Pipeline, PairsShadersWithEachOtherAndWithTheFixedStages) {
    const auto vertex = shader(ShaderStage::Vertex, R"(
        in vec4 a_POSITION0;
        in vec4 a_TEXCOORD1;
        out vec4 v_COLOR0;
        out vec4 v_TEXCOORD5;
        uniform vec4 vs_constants[2];
        void shade() { gl_Position = a_POSITION0; v_COLOR0 = vs_constants[1] + a_TEXCOORD1; v_TEXCOORD5 = vec4(1); })");
    auto pixelShader = shader(ShaderStage::Pixel, R"(
        in vec4 v_COLOR0;
        in vec4 v_TEXCOORD0;
        out vec4 o_COLOR0;
        uniform sampler2D ps_sampler9;
        void shade() {
            o_COLOR0 = vec4(v_COLOR0.r, texture(ps_sampler9, v_TEXCOORD0.xy).g, pixelPosition().y / 255, 1);
        })");
    const auto image = fourColours();
    device->setTexture(9, image.get());
    device->setShaderConstants(ShaderStage::Vertex, {{{}, {0.2f, 0.4f, 0, 0}, {}}});
    const struct {
        Shader *vertex, *pixel;
        Argb topRight;
    } cases[] = {{vertex.get(), nullptr, 0xFF336600},
                 {vertex.get(), pixelShader.get(), 0xFF330002},
                 {nullptr, pixelShader.get(), 0xFF80FF02}};
    // An input that the vertex shader does not write reads as zero, so the second case samples the
    // red texel and gets no green. With fixed vertices the coordinates arrive and find the green
    // one. Blue is the row, 2.
    for (const auto& c : cases) {
        device->setShader(ShaderStage::Vertex, c.vertex);
        device->setShader(ShaderStage::Pixel, c.pixel);
        fill(0xFF800000);
        EXPECT_EQ(pixel(7, 2), c.topRight);
    }
    // Destroying a shader that is still set puts the fixed stage back.
    pixelShader.reset();
    fill(Blue);
    EXPECT_EQ(pixel(), Blue);

    std::string errors;
    EXPECT_FALSE(device->createShader({ShaderStage::Pixel, "void shade() { nonsense; }"}, errors));
    EXPECT_NE(errors.find("nonsense"), errors.npos);
}

} // namespace

} // namespace vek::gpu
