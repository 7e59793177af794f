/*
 * Draws small pictures through the fixture's device and reads pixels back, to check that output
 * lands in the target that is set: a render texture, the back buffer, the window, or two textures
 * at once. Bindings and states stay on the device between calls, so the order of calls within a
 * test matters. The last two tests take the device through loss and reset, and through a change of
 * thread and its own destruction.
 */
#include "platform/gpu/device_fixture.h"
#include "platform/gpu/environment_renderer.h"

#include <epoxy/gl.h>
#include <thread>

namespace vek::gpu {

namespace {

using Targets = GpuTest;

TEST_F(Targets, EveryKindShowsTheSamePicture) {
    const auto image = fourColours();
    // The top and left edges run through pixel centres, and so do the other two.
    const auto drawPicture = [&] {
        device->clear(Black, true);
        device->setTexture(0, image.get());
        // On a screen 8 pixels wide the square runs from 4 - 2.5 = 1.5 to 6.5. A left or top edge
        // through a centre takes the pixel in, a right or bottom one leaves it out, so columns 1
        // to 5 are filled and column 6 stays black.
        device->setTransform(TransformKind::World, Matrix4::scaling({0.625f, 0.625f, 1}));
        fill(White);
    };
    const auto target = device->createRenderTexture(Screen, Format::X8R8G8B8);
    device->setRenderTarget(target.get(), nullptr);
    drawPicture();
    EXPECT_EQ(pixel(*target, 1, 1), Red);
    EXPECT_EQ(pixel(*target, 5, 1), Green);
    EXPECT_EQ(pixel(*target, 1, 5), Blue);
    EXPECT_EQ(pixel(*target, 6, 5), Black);
    EXPECT_EQ(pixel(*target, 5, 6), Black);

    device->setRenderTarget(nullptr, nullptr);
    drawPicture();
    const auto copy = device->createRenderTexture(Screen, Format::X8R8G8B8);
    device->copyBackBuffer(*copy);
    // Whole images are compared, so a flip or a shift in either path shows.
    EXPECT_EQ(copy->read(), target->read());
}

TEST_F(Targets, TheBackBufferIsScaledToTheWindow) {
    const auto image = fourColours();
    for (const PresentParameters parameters : {PresentParameters{{32, 16}}, {{4, 4}, 4}, {Screen, 4}, {Screen}}) {
        ASSERT_TRUE(reset(parameters));
        EXPECT_EQ(device->viewport(), parameters.size);
        device->setTexture(0, image.get());
        fill(White);
        EXPECT_EQ(pixel(parameters.size.width - 1, 0), Green);
        Argb shown[Screen.height][Screen.width] = {}; // from the bottom
        device->present([&](FunctionRef<void()> wait) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            glReadPixels(0, 0, Screen.width, Screen.height, GL_BGRA, GL_UNSIGNED_BYTE, shown);
            wait();
        });
        // OpenGL gives rows from the bottom, so row 7 is the top one. Or-ing with Black sets the
        // alpha byte, which keeps the window's own alpha out of the comparison.
        EXPECT_EQ(shown[7][0] | Black, Red) << parameters.size.width;
        EXPECT_EQ(shown[0][7] | Black, White) << parameters.size.width;
    }
}

TEST_F(Targets, MultisamplingSmoothsEdges) {
    ASSERT_TRUE(reset({Screen, 5}));
    // Half a pixel on a screen of 8: 0.125 * 8 / 2 = 0.5. The left column is then half white over
    // black.
    device->setTransform(TransformKind::World, Matrix4::translation({0.125f, 0, 0}));
    fill(White);
    EXPECT_TRUE(looksLike(pixel(), 0xFF808080));
}

TEST_F(Targets, TwoTexturesAreDrawnAtOnce) {
    auto first = device->createRenderTexture(Screen, Format::X8R8G8B8);
    const auto second = device->createRenderTexture(Screen, Format::A8R8G8B8);
    EXPECT_EQ(pixel(*second), 0u);
    const auto both = shader(ShaderStage::Pixel, "out vec4 o_COLOR0;\nout vec4 o_COLOR1;\n"
                                                 "void shade() { o_COLOR0 = vec4(1); o_COLOR1 = vec4(0, 1, 0, 1); }");
    const auto one = shader(ShaderStage::Pixel, "out vec4 o_COLOR0;\nvoid shade() { o_COLOR0 = vec4(0, 0, 1, 1); }");
    device->setRenderTarget(first.get(), nullptr);
    device->setSecondRenderTarget(second.get());
    // The order counts: the shader with one output leaves the second texture green from the case
    // before. Without a shader the colour goes to both.
    const struct {
        Shader* shader;
        Argb first, second;
    } cases[] = {{both.get(), White, Green}, {one.get(), Blue, Green}, {nullptr, Red, Red}};
    for (const auto& c : cases) {
        device->setShader(ShaderStage::Pixel, c.shader);
        fill(Red);
        EXPECT_EQ(pixel(*first), c.first);
        EXPECT_EQ(pixel(*second), c.second);
    }

    first.reset();
    fill(White);
    EXPECT_EQ(pixel(), Black) << "what is drawn into a destroyed target goes nowhere";
}

TEST_F(Targets, ASphereMapShowsAllSixFaces) {
    constexpr Argb Faces[] = {Red, Green, Blue, White, 0xFF808080, 0xFFFFFF00};
    const auto renderer = EnvironmentRenderer::create(*device, 16);
    const auto map = device->createRenderTexture({32, 32}, Format::X8R8G8B8);
    set(RenderState::CullMode, Cull::Clockwise);
    for (int face = 0; face < 6; ++face) {
        renderer->beginFace(face);
        device->clear(Faces[face], true);
        renderer->resolve(*map);
    }
    // In the order of the faces: right, left, top, bottom, a corner and the centre.
    const std::pair<int, int> places[] = {{27, 16}, {4, 16}, {16, 4}, {16, 27}, {0, 0}, {16, 16}};
    for (int face = 0; face < 6; ++face) EXPECT_EQ(pixel(*map, places[face].first, places[face].second), Faces[face]);
    fill(Black);
    EXPECT_EQ(pixel(*map), Faces[4]) << "the states are as they were";
}

TEST_F(Targets, ALostDeviceComesBackAfterAReset) {
    // The second present() fails, one status() says Lost before NotReset, and one reset() is
    // refused. Asking for the status moves the device on, so an extra call would change what
    // follows.
    device->simulate({.lose = 2, .wait = 1, .refuse = 1});
    EXPECT_TRUE(present());
    EXPECT_FALSE(present());
    EXPECT_EQ(device->status(), DeviceStatus::Lost);
    EXPECT_EQ(device->status(), DeviceStatus::NotReset);
    EXPECT_FALSE(reset({Screen}));
    EXPECT_EQ(device->status(), DeviceStatus::NotReset);
    EXPECT_TRUE(reset({Screen}));
    EXPECT_EQ(device->status(), DeviceStatus::Ready);
    EXPECT_TRUE(present());
}

TEST_F(Targets, AnotherThreadGetsTheContextWhenPresentingHasWaited) {
    std::unique_ptr<Texture> image;
    device->present([&](FunctionRef<void()> wait) {
        // A GL context can be current in one thread at a time, so this thread lets go before the
        // loader starts. The jthread joins when the callback ends, so `image` is set once
        // present() returns.
        device->leaveThread();
        std::jthread loader([&] {
            image = fourColours();
            device->leaveThread();
        });
        wait();
    });
    device->setTexture(0, image.get());
    device->clear(Black, true);
    fill(White);
    EXPECT_EQ(pixel(), Red);

    device.reset();
    EXPECT_TRUE(image->read().empty());
}

} // namespace

} // namespace vek::gpu
