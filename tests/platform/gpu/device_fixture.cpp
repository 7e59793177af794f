/*
 * Gives each test a device on an off-screen window, and the means to draw on it and read pixels
 * back. SetUp opens video, window and device in that order, and TearDown closes them in reverse,
 * as each rests on the one before.
 */
#include "platform/gpu/device_fixture.h"

#include "base/text.h"

#include <SDL.h>
#include <cstring>

namespace vek::gpu {

void GpuTest::SetUp() {
    ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
    // SDL applies OpenGL attributes to windows created afterwards, so this must come first.
    setWindowAttributes();
    window = SDL_CreateWindow("", 0, 0, Screen.width, Screen.height, SDL_WINDOW_OPENGL);
    ASSERT_TRUE(window) << SDL_GetError();
    device = Device::create(window, {Screen});
    ASSERT_TRUE(device);
    ASSERT_TRUE(reset({Screen}));
}

void GpuTest::TearDown() {
    device.reset();
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
}

bool GpuTest::reset(const PresentParameters& parameters) {
    if (!device->reset(parameters)) return false;
    set(RenderState::Lighting, false);
    // Part of every reset, so a test that resets again also starts from black and a cleared depth.
    device->clear(Black, true);
    return true;
}

bool GpuTest::present() {
    return device->present([](FunctionRef<void()> wait) { wait(); });
}

GpuTest::Quad GpuTest::quad(Argb colour, float z) {
    // Maps texture space to clip space: (0, 0) goes to (-1, 1), the top left, and (1, 1) to (1,
    // -1).
    const auto corner = [&](float u, float v) {
        return TexturedVertex{{2 * u - 1, 1 - 2 * v, z}, {0, 0, -1}, colour, {u, v}};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

std::unique_ptr<Texture> GpuTest::texture(Size size, const std::vector<Argb>& pixels, Format format) {
    const ByteView bytes = bytesOf(pixels);
    return device->createTexture({format, size, {{Bytes(bytes.begin(), bytes.end())}}});
}

std::unique_ptr<Texture> GpuTest::fourColours() {
    return texture({2, 2}, {Red, Green, Blue, White});
}

std::unique_ptr<Shader> GpuTest::shader(ShaderStage stage, const std::string& glsl, bool fixedFog) {
    std::string errors;
    std::unique_ptr<Shader> made = device->createShader({stage, glsl, fixedFog}, errors);
    EXPECT_TRUE(made) << errors;
    return made;
}

Argb GpuTest::pixel(Texture& texture, int x, int y) {
    Argb colour;
    // Rows are packed at four bytes a pixel: in a texture 8 wide, pixel (1, 2) starts at byte 68.
    std::memcpy(&colour, &texture.read().at((y * texture.size().width + x) * sizeof colour), sizeof colour);
    return colour;
}

Argb GpuTest::pixel(int x, int y) {
    const auto copy = device->createRenderTexture(device->viewport(), Format::X8R8G8B8);
    device->copyBackBuffer(*copy);
    return pixel(*copy, x, y);
}

testing::AssertionResult looksLike(Argb actual, Argb expected) {
    // Channel by channel, 0x7F matches 0x80 but 0x7E does not.
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int(actual >> shift & 255) - int(expected >> shift & 255)) > 1)
            return testing::AssertionFailure() << format("%08X is not %08X", actual, expected);
    return testing::AssertionSuccess();
}

} // namespace vek::gpu
