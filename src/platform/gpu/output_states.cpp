/*
 * Translates recorded render states into OpenGL calls, one function for each of the depth,
 * stencil, blending and raster groups. A group is sent as a whole, but the details of a feature
 * that is off are skipped. That is sound because the switch belongs to the same change group as
 * its details, so turning it on marks the group to be sent again. Tables map values that count
 * from 1 to OpenGL's names, and the surface supplies what depends on the target: its alpha, its
 * mirroring and its second colour buffer.
 */
#include "platform/gpu/output_states.h"

#include <epoxy/gl.h>

namespace vek::gpu {

namespace {

using enum RenderState;

constexpr float DepthSteps = 1 << 24;
constexpr GLuint StencilBits = 0xFF;

/// The entry for a state whose values count from 1.
template <size_t Count> GLenum pick(const GLenum (&entries)[Count], StateValue value) {
    return entries[value.bits - 1];
}

// Hands `on` back, so that a caller can switch a feature and test in one step whether its details
// matter.
bool setEnabled(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
    return on;
}

// The rules of the states read this way accept any bits, so infinity and NaN can arrive here.
float finiteOrZero(StateValue value) {
    return std::isfinite(value.asFloat()) ? value.asFloat() : 0;
}

GLenum comparison(StateValue value) {
    return pick({GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS}, value);
}

GLenum stencilOperation(StateValue value) {
    return pick({GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP}, value);
}

GLenum blendOperation(StateValue value) {
    return pick({GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN, GL_MAX}, value);
}

GLenum blendFactor(Blend factor, const Surface& surface) {
    // A window may have an alpha channel that the back buffer is not meant to have.
    if (!surface.hasAlpha && factor == Blend::DestAlpha) return GL_ONE;
    // With the missing alpha taken as 1, its inverse is 0, and so is the saturated factor
    // min(source alpha, 1 - destination alpha).
    if (!surface.hasAlpha && (factor == Blend::InvDestAlpha || factor == Blend::SrcAlphaSat)) return GL_ZERO;
    // The second pair of source alpha entries keeps the place of the two Both factors, which get
    // this far only when given as the destination.
    return pick({GL_ZERO, GL_ONE, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                 GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA_SATURATE,
                 GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_CONSTANT_COLOR, GL_ONE_MINUS_CONSTANT_COLOR},
                factor);
}

struct BlendFactors {
    GLenum source, destination;
};

// The two Both factors decide both sides at once when given as the source, and the destination
// state is then ignored.
BlendFactors blendFactors(StateValue sourceValue, StateValue destinationValue, const Surface& surface) {
    const auto source = sourceValue.as<Blend>();
    if (source == Blend::BothSrcAlpha) return {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
    if (source == Blend::BothInvSrcAlpha) return {GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA};
    return {blendFactor(source, surface), blendFactor(destinationValue.as<Blend>(), surface)};
}

// Bits 0 to 3 stand for red, green, blue and alpha, so 7 writes the colour and leaves alpha
// untouched.
void setColourMask(GLuint target, uint32_t channels) {
    glColorMaski(target, channels & 1, channels >> 1 & 1, channels >> 2 & 1, channels >> 3 & 1);
}

void sendStencilFace(GLenum face, const RenderStates& states, RenderState function, RenderState fail, RenderState zFail,
                     RenderState pass) {
    // OpenGL clamps a reference that is too large, whereas this keeps its low eight bits: 0x100
    // compares as 0, not as 255.
    glStencilFuncSeparate(face, comparison(states[function]), GLint(states[StencilRef].bits & StencilBits),
                          states[StencilMask].bits);
    glStencilOpSeparate(face, stencilOperation(states[fail]), stencilOperation(states[zFail]),
                        stencilOperation(states[pass]));
}

} // namespace

void sendDepthStates(const RenderStates& states) {
    // OpenGL writes no depth while the test is off, so the write mask can wait too.
    if (!setEnabled(GL_DEPTH_TEST, states.isOn(ZEnable))) return;
    glDepthFunc(comparison(states[ZFunc]));
    glDepthMask(states.isOn(ZWriteEnable));
    const float slope = finiteOrZero(states[SlopeScaleDepthBias]), bias = finiteOrZero(states[DepthBias]);
    // The offset is switched separately for each polygon mode, and FillMode may select any of the
    // three.
    for (const GLenum mode : {GL_POLYGON_OFFSET_FILL, GL_POLYGON_OFFSET_LINE, GL_POLYGON_OFFSET_POINT})
        setEnabled(mode, slope != 0 || bias != 0);
    // OpenGL counts the bias in smallest depth steps, while the state holds it as a fraction of
    // the depth range: 0.0001 becomes about 1678 steps.
    glPolygonOffset(slope, bias * DepthSteps);
}

void sendStencilStates(const RenderStates& states) {
    if (!setEnabled(GL_STENCIL_TEST, states.isOn(StencilEnable))) return;
    glStencilMask(states[StencilWriteMask].bits);
    sendStencilFace(GL_FRONT_AND_BACK, states, StencilFunc, StencilFail, StencilZFail, StencilPass);
    // Replaces the back half of what was just sent to both faces. The back is the
    // counter-clockwise side, because sendRasterStates() makes clockwise the front, or the reverse
    // on a mirrored surface.
    if (states.isOn(TwoSidedStencilMode))
        sendStencilFace(GL_BACK, states, CcwStencilFunc, CcwStencilFail, CcwStencilZFail, CcwStencilPass);
}

void sendBlendingStates(const RenderStates& states, const Surface& surface, bool secondColour) {
    // Sent ahead of the blending switch, as the masks also hold while blending is off.
    setColourMask(0, states[ColourWriteEnable].bits);
    // What a program does not output is undefined, so a mask of 0 keeps the second target's pixels
    // as they are.
    if (surface.hasSecondTarget) setColourMask(1, secondColour ? states[ColourWriteEnable1].bits : 0);
    if (!setEnabled(GL_BLEND, states.isOn(AlphaBlendEnable))) return;

    const bool separate = states.isOn(SeparateAlphaBlendEnable);
    const BlendFactors colour = blendFactors(states[SrcBlend], states[DestBlend], surface);
    const BlendFactors alpha = separate ? blendFactors(states[SrcBlendAlpha], states[DestBlendAlpha], surface) : colour;
    glBlendFuncSeparate(colour.source, colour.destination, alpha.source, alpha.destination);
    glBlendEquationSeparate(blendOperation(states[RenderState::BlendOp]),
                            blendOperation(states[separate ? BlendOpAlpha : RenderState::BlendOp]));
    const Colour constant = Colour::fromArgb(states[BlendFactor].bits);
    glBlendColor(constant.r, constant.g, constant.b, constant.a);
}

void sendRasterStates(const RenderStates& states, const Surface& surface) {
    // Mirroring reverses the winding of each triangle, so the front is reversed with it and
    // culling keeps hitting the same triangles.
    glFrontFace(surface.mirrored ? GL_CCW : GL_CW);
    const auto cull = states[CullMode].as<Cull>();
    // Clockwise is the front here, so culling clockwise triangles means culling GL_FRONT.
    if (setEnabled(GL_CULL_FACE, cull != Cull::None)) glCullFace(cull == Cull::Clockwise ? GL_FRONT : GL_BACK);
    glPolygonMode(GL_FRONT_AND_BACK, pick({GL_POINT, GL_LINE, GL_FILL}, states[FillMode]));
    // OpenGL rejects a size of zero or less, so anything under 1 is raised to 1.
    glPointSize(std::fmax(finiteOrZero(states[PointSize]), 1.f));
    setEnabled(GL_DITHER, states.isOn(DitherEnable));
    setEnabled(GL_MULTISAMPLE, states.isOn(MultisampleAntialias));
}

} // namespace vek::gpu
