/*
 * Brings GL's texture units in line with the pipeline state, for the samplers that are marked as
 * changed. `update` picks these out of the change bits, `updateUnit` binds the texture and `send`
 * writes the sampler object's parameters. Each unit remembers the states it last sent, so a new
 * texture with the same states costs no parameter calls.
 */
#include "platform/gpu/texture_units.h"

#include "platform/gpu/gl_texture.h"

#include <algorithm>

namespace vek::gpu {

namespace {

using enum SamplerState;

// The value must be one of `Address`, 1 to 5: `Clamp` is 3 and picks entry 2.
GLint wrapping(StateValue address) {
    constexpr GLint Modes[] = {GL_REPEAT, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_BORDER,
                               GL_MIRROR_CLAMP_TO_EDGE};
    return Modes[address.bits - int(Address::Wrap)];
}

GLint filtering(StateValue filter, Filter betweenLevels) {
    // `Anisotropic` counts as linear here; its strength is a separate parameter.
    const bool smooth = filter.as<Filter>() >= Filter::Linear;
    if (betweenLevels == Filter::None) return smooth ? GL_LINEAR : GL_NEAREST;
    if (betweenLevels == Filter::Point) return smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
    return smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
}

} // namespace

void TextureUnits::update(const PipelineState& state, Changes changes) {
    // The division moves the first sampler's bit to bit 0, so the sampler bits must be the highest
    // of the changes. Each round clears the lowest set bit: 0b1010 visits samplers 1 and 3.
    for (uint32_t samplers = changes / Change::FirstSampler; samplers; samplers &= samplers - 1) {
        const int index = std::countr_zero(samplers);
        updateUnit(index, state.textures[index].get(), state.samplers[index]);
    }
}

void TextureUnits::updateUnit(int index, const Texture* texture, const SamplerStates& states) {
    Unit& unit = units_[index];
    // Without a sampler object the unit has never had a texture, so there is nothing to unbind.
    if (!texture && !unit.sampler) return;
    glActiveTexture(GL_TEXTURE0 + index);
    // A shader that reads the other kind of texture must not find an old one there.
    if (!texture || texture->isCube()) glBindTexture(GL_TEXTURE_2D, 0);
    if (!texture || !texture->isCube()) glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    // The sampler object and `sent` stay valid for the next texture.
    if (!texture) return;
    static_cast<const GlTexture*>(texture)->bind();

    // The check for a sampler is needed because the states may equal the initial `sent` before
    // anything was sent.
    if (unit.sampler && unit.sent.values == states.values) return;
    if (!unit.sampler) unit.sampler = GlObject(context_, GlObject::Kind::Sampler);
    glBindSampler(index, unit.sampler.name());
    send(unit, states);
}

void TextureUnits::send(Unit& unit, const SamplerStates& states) const {
    unit.sent = states;
    const GLuint sampler = unit.sampler.name();
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrapping(states[AddressU]));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrapping(states[AddressV]));
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, wrapping(states[AddressW]));
    // Magnification has no mipmap modes in GL, hence `None`.
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filtering(states[MagFilter], Filter::None));
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filtering(states[MinFilter], states[MipFilter].as<Filter>()));
    glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, states[MipLodBias].asFloat());
    // The state names the most detailed level allowed, which is GL's lower limit: 2 keeps levels 0
    // and 1 out of use.
    glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, float(states[MaxMipLevel].bits));
    const Colour border = Colour::fromArgb(states[BorderColour].bits);
    // Relies on `Colour` being exactly four floats in the order red, green, blue, alpha.
    glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, std::bit_cast<std::array<float, 4>>(border).data());
    if (maxAnisotropy_ == 1) return;
    const int wanted = states[MinFilter].as<Filter>() == Filter::Anisotropic ? states[MaxAnisotropy].as<int>() : 1;
    // With a limit of 8, a wish for 16 gives 8 and a wish for 0 gives 1.
    glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY_EXT, float(std::clamp(wanted, 1, maxAnisotropy_)));
}

} // namespace vek::gpu
