#pragma once

#include "platform/gpu/device.h"

#include <gtest/gtest.h>

namespace vek::gpu {

/// A device on a window without a display. Lighting is off at first, and the transforms leave clip space as it is.
class GpuTest : public testing::Test {
protected:
    static constexpr Size Screen = {8, 8};
    using Quad = std::array<TexturedVertex, 4>;

    void SetUp() override;
    void TearDown() override;

    /// Clockwise over the whole target, facing the viewer, with the whole texture upright on it.
    static Quad quad(Argb colour, float z = 0.5f);
    void fill(Argb colour, float z = 0.5f) { device->drawQuads(quad(colour, z)); }
    void set(RenderState state, StateValue value) { device->setRenderState(state, value); }
    bool reset(const PresentParameters& parameters);
    bool present();

    std::unique_ptr<Texture> texture(Size size, const std::vector<Argb>& pixels, Format format = Format::A8R8G8B8);
    std::unique_ptr<Texture> fourColours();
    std::unique_ptr<Shader> shader(ShaderStage stage, const std::string& glsl, bool fixedFog = true);

    static Argb pixel(Texture& texture, int x = 0, int y = 0);
    /// Of the back buffer.
    Argb pixel(int x = 0, int y = 0);

    SDL_Window* window = nullptr;
    std::unique_ptr<Device> device;
};

constexpr Argb Black = 0xFF000000, Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF, White = 0xFFFFFFFF;

/// Allows for rounding in each channel.
testing::AssertionResult looksLike(Argb actual, Argb expected);

} // namespace vek::gpu
