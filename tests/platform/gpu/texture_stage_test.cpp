/*
 * Sets up texture stages on the device, draws a filled screen and compares a pixel with a colour
 * worked out by hand. A stage takes its arguments from its texture, the diffuse colour, a constant
 * or the result of the stage before, and the chain ends at the first disabled stage. Stage and
 * sampler states last until they are set again, so later steps of a test build on the earlier
 * ones.
 */
#include "platform/gpu/device_fixture.h"

namespace vek::gpu {

namespace {

using enum TextureOp;

class TextureStages : public GpuTest {
protected:
    // Sets the colour half of a stage; its alpha operation and its third argument stay as they
    // were.
    void combine(int stage, TextureOp operation, StateValue first, StateValue second) {
        device->setStageState(stage, StageState::ColourOp, operation);
        device->setStageState(stage, StageState::ColourArg1, first);
        device->setStageState(stage, StageState::ColourArg2, second);
    }
};

TEST_F(TextureStages, CombineByEveryOperation) {
    // Texture (0.2, 0.4, 0.8) with alpha 0.6; diffuse (0.4, 0.2, 1) with alpha 0.2; factor (0, 0.2, 0.6) with 0.8.
    const auto image = texture({1, 1}, {0x993366CC});
    device->setTexture(0, image.get());
    set(RenderState::TextureFactor, 0xCC003399);
    device->setStageState(0, StageState::ColourArg0, TextureArg::Factor);
    // Results are clamped to 0..1 and scaled to 255. Red of AddSigned is 0.2 + 0.4 - 0.5 = 0.1, or
    // 26; red of Subtract is below 0 and gives 0. Green of Lerp, weighted by the factor, is 0.2 *
    // 0.4 + 0.8 * 0.2 = 0.24, or 61. DotProduct3 is 4 * (0.03 + 0.03 + 0.15) = 0.84 in all
    // channels. Premodulate and the bump operations act on the next stage, so here they hand on
    // the texture or the diffuse colour.
    const struct {
        TextureOp operation;
        int red, green, blue;
    } cases[] = {{Disable, 102, 51, 255},
                 {SelectArg1, 51, 102, 204},
                 {SelectArg2, 102, 51, 255},
                 {Modulate, 20, 20, 204},
                 {Modulate2x, 41, 41, 255},
                 {Modulate4x, 82, 82, 255},
                 {Add, 153, 153, 255},
                 {AddSigned, 26, 26, 255},
                 {AddSigned2x, 51, 51, 255},
                 {Subtract, 0, 51, 0},
                 {AddSmooth, 133, 133, 255},
                 {BlendDiffuseAlpha, 92, 61, 245},
                 {BlendTextureAlpha, 71, 82, 224},
                 {BlendFactorAlpha, 61, 92, 214},
                 {BlendTextureAlphaPremultiplied, 92, 122, 255},
                 {BlendCurrentAlpha, 92, 61, 245},
                 {Premodulate, 51, 102, 204},
                 {ModulateAlphaAddColour, 112, 133, 255},
                 {ModulateColourAddAlpha, 173, 173, 255},
                 {ModulateInvAlphaAddColour, 92, 122, 255},
                 {ModulateInvColourAddAlpha, 235, 184, 204},
                 {BumpEnvMap, 102, 51, 255},
                 {BumpEnvMapLuminance, 102, 51, 255},
                 {DotProduct3, 214, 214, 214},
                 {MultiplyAdd, 20, 71, 255},
                 {Lerp, 102, 61, 224}};
    for (const auto& c : cases) {
        combine(0, c.operation, TextureArg::Texture, TextureArg::Diffuse);
        fill(0x336633FF);
        EXPECT_TRUE(looksLike(pixel(), packArgb(255, c.red, c.green, c.blue))) << int(c.operation);
    }
}

TEST_F(TextureStages, ChainUntilOneIsDisabled) {
    const auto target = device->createRenderTexture({1, 1}, Format::A8R8G8B8);
    device->setRenderTarget(target.get(), nullptr);
    const auto drawn = [&] { return fill(0x80FF8000), pixel(*target); };
    EXPECT_TRUE(looksLike(drawn(), 0x80FF8000)) << "a stage without its texture hands the colour on";

    auto first = texture({1, 1}, {0x40808080}), second = texture({1, 1}, {0xFF80FF00});
    device->setTexture(0, first.get());
    device->setTexture(1, second.get());
    // Stage 1 is still disabled, so this stage is not reached. Stage 0 alone multiplies: 0x808080
    // by 0xFF8000 is 0x804000, with the alpha of the texture.
    combine(2, SelectArg1, TextureArg::Factor, TextureArg::Current);
    EXPECT_TRUE(looksLike(drawn(), 0x40804000));

    // Stage 1 merely passes Current on, so the product of the two textures, 0x808080 by 0x80FF00 =
    // 0x408000, can come from Premodulate alone. Stage 2 has to be disabled now that the chain
    // gets that far.
    combine(0, Premodulate, TextureArg::Texture, TextureArg::Current);
    combine(1, SelectArg2, TextureArg::Texture, TextureArg::Current);
    combine(2, Disable, TextureArg::Texture, TextureArg::Current);
    EXPECT_TRUE(looksLike(drawn(), 0x40408000));

    // One minus the texture's alpha in all channels: 0xFF - 0x40 = 0xBF. It goes to Temp, so
    // Current keeps the diffuse alpha 0x80, and stage 1 subtracts 0x001020 to give 0xBFAF9F.
    const int inverseAlpha = int(TextureArg::Texture) + int(TextureArg::Complement) + int(TextureArg::AlphaReplicate);
    combine(0, SelectArg1, inverseAlpha, TextureArg::Current);
    device->setStageState(0, StageState::ResultArg, TextureArg::Temp);
    combine(1, Subtract, TextureArg::Temp, TextureArg::Constant);
    device->setStageState(1, StageState::Constant, 0x00001020);
    EXPECT_TRUE(looksLike(drawn(), 0x80BFAF9F));

    // Without its texture stage 0 puts the diffuse colour into Temp: 0xFF8000 less 0x001020 is
    // 0xFF7000, as blue stops at 0.
    first.reset();
    EXPECT_TRUE(looksLike(drawn(), 0x80FF7000)) << "a destroyed texture is no longer bound";
}

TEST_F(TextureStages, BumpMapsShiftAndDimTheNextTexture) {
    const auto environment = fourColours();
    const auto bump = texture({1, 1}, {0x00800040}, Format::X8L8V8U8); // u is 0.5, and the luminance as well
    device->setTexture(0, bump.get());
    device->setTexture(1, environment.get());
    combine(1, SelectArg1, TextureArg::Texture, TextureArg::Current);
    device->setStageState(1, StageState::TexCoordIndex, 0);
    device->setStageState(0, StageState::BumpEnvLuminanceScale, 0.5f);
    device->setStageState(0, StageState::BumpEnvLuminanceOffset, 0.25f);
    // With u at 0.5, m00 = 1 moves the lookup half a picture to the right, to green, and m01 = 1
    // half a picture down, to blue. Both together reach white, which the luminance dims to 0.5 *
    // 0.5 + 0.25 = 0.5.
    const struct {
        TextureOp operation;
        float m00, m01;
        Argb topLeft;
    } cases[] = {{BumpEnvMap, 0, 0, Red},
                 {BumpEnvMap, 1, 0, Green},
                 {BumpEnvMap, 0, 1, Blue},
                 {BumpEnvMapLuminance, 1, 1, 0xFF808080}};
    for (const auto& c : cases) {
        device->setStageState(0, StageState::ColourOp, c.operation);
        device->setStageState(0, StageState::BumpEnvMat00, c.m00);
        device->setStageState(0, StageState::BumpEnvMat01, c.m01);
        fill(White);
        EXPECT_TRUE(looksLike(pixel(1, 1), c.topLeft));
    }
}

TEST_F(TextureStages, TransformAddressAndFilterCoordinates) {
    const auto image = fourColours();
    device->setTexture(0, image.get());
    device->setStageState(0, StageState::TextureTransformFlags, TextureTransform::Count2);
    device->setSamplerState(0, SamplerState::BorderColour, 0xFF123456);
    Matrix4 shift;
    // Two coordinates are extended with a 1 in third place, so the third row is the shift. The
    // first pixel reads at 0.0625 + 1.5 = 1.5625: wrapped 0.5625, green; mirrored 0.4375, red;
    // clamped to the right edge, green.
    shift.m[2][0] = 1.5f;
    device->setTextureTransform(0, shift);
    const std::pair<Address, Argb> cases[] = {
        {Address::Wrap, Green}, {Address::Mirror, Red}, {Address::Clamp, Green}, {Address::Border, 0xFF123456}};
    for (const auto& [address, topLeft] : cases) {
        device->setSamplerState(0, SamplerState::AddressU, address);
        fill(White);
        EXPECT_TRUE(looksLike(pixel(), topLeft)) << int(address);
    }

    device->setSamplerState(0, SamplerState::AddressU, Address::Wrap);
    // Neighbouring pixels now lie 8 repeats apart, so the smallest mipmap is read: the mean of
    // red, green, blue and white, which is mid-grey.
    device->setTextureTransform(0, Matrix4::scaling({64, 64, 1}));
    image->generateMipmaps();
    device->setSamplerState(0, SamplerState::MipFilter, Filter::Point);
    fill(White);
    EXPECT_TRUE(looksLike(pixel(), 0xFF808080));

    device->setStageState(0, StageState::TextureTransformFlags, TextureTransform::Disable);
    device->setSamplerState(0, SamplerState::MagFilter, Filter::Linear);
    // The top row reads above the centre of the first texel row, so wrapping would blend in blue
    // and white from the bottom.
    device->setSamplerState(0, SamplerState::AddressV, Address::Clamp);
    fill(White);
    EXPECT_TRUE(looksLike(pixel(3, 0), 0xFF9F6000)); // three eighths of the way from red to green

    device->setSamplerState(0, SamplerState::MagFilter, Filter::Point);
    // The position in camera space serves as the coordinate. The mesh's own coordinates would give
    // green here.
    device->setStageState(0, StageState::TexCoordIndex, TexCoordSource::CameraPosition);
    fill(White);
    EXPECT_TRUE(looksLike(pixel(4, 0), Blue)); // at (0.125, 0.875)
}

TEST_F(TextureStages, ImpossiblePicturesAreRefused) {
    EXPECT_FALSE(texture({2, 2}, {Red}));
    EXPECT_FALSE(texture({0, 0}, {}));
    EXPECT_FALSE(device->createRenderTexture({MaxTextureSize + 1, 1}, Format::A8R8G8B8));
    EXPECT_FALSE(device->createDepthBuffer({-1, 4}));
}

} // namespace

} // namespace vek::gpu
