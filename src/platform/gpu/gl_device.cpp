/*
 * Runs the device on an OpenGL context by recording state and sending it late. Setters leave marks
 * of what changed; a draw or clear first binds the render target, and a draw then picks a program
 * for the recorded state, vertex layout and target and sends the marked groups. Binding and
 * choosing a program can add marks of their own, so that order must be kept. Loss of the device is
 * only acted out, through counters that present, status and reset use up.
 */
#include "platform/gpu/gl_device.h"

#include "platform/gpu/gl_query.h"
#include "platform/gpu/output_states.h"

#include <SDL.h>
#include <algorithm>

namespace vek::gpu {

namespace {

constexpr Changes AllUniforms = Change::Target | Change::Transforms | Change::Lighting | Change::StageValues |
                                Change::PixelTests | Change::VertexConstants | Change::PixelConstants;

int limit(GLenum which) {
    GLint value = 0;
    glGetIntegerv(which, &value);
    return value;
}

Capabilities readCapabilities() {
    // The anisotropy limit may be queried only where the extension exists; 1 stands for no
    // anisotropic filtering.
    const bool anisotropic = epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic");
    return {.maxSamples = limit(GL_MAX_SAMPLES),
            .maxAnisotropy = anisotropic ? limit(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT) : 1,
            .maxTextureSize = std::min(limit(GL_MAX_TEXTURE_SIZE), MaxTextureSize),
            .renderTargets = 2};
}

int supportedSamples(const Capabilities& capabilities, int wish) {
    // Counts down to the nearest supported power of two: a wish of 6 with a maximum of 8 gives 4.
    // Wishes below 2 give 0.
    for (int count = std::min(wish, capabilities.maxSamples); count > 1; --count)
        if (capabilities.supportsSamples(count)) return count;
    return 0;
}

/// Counts down to zero, and tells whether anything was left.
bool useUp(int& count) {
    // The count never drops below zero: starting from 2, three calls give true, true, false.
    return count > 0 && count--;
}

} // namespace

std::unique_ptr<Device> Device::create(SDL_Window* window, const PresentParameters& parameters) {
    std::unique_ptr<Context> context = Context::create(window);
    if (!context) return nullptr;
    auto device = std::make_unique<GlDevice>(std::move(context), window);
    if (!device->reset(parameters)) return nullptr;
    // Faults come after the first reset, so that a refusal asked for in the environment hits a
    // later reset and not the creation.
    device->simulate(Faults::fromEnvironment());
    return device;
}

// Reading the capabilities queries GL, so the context must be declared, and thereby initialised,
// ahead of them and of the members that use either.
GlDevice::GlDevice(std::unique_ptr<Context> context, SDL_Window* window)
    : context_(std::move(context)), capabilities_(readCapabilities()), targets_(*context_, window),
      programs_(*context_), textureUnits_(*context_, capabilities_.maxAnisotropy), vertexInput_(*context_) {
    // GL takes flat-shaded values from the last vertex of a primitive unless told otherwise.
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    // Lets filtering blend across the edges of cube faces, which would otherwise show as seams.
    glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
}

void GlDevice::simulate(const Faults& faults) {
    faults_ = faults;
    capabilities_.twoSidedStencil = !faults.oneSidedStencil;
}

DeviceStatus GlDevice::status() {
    if (!lost_) return DeviceStatus::Ready;
    // With wait = 2 a lost device answers Lost twice and NotReset from then on. Each call uses up
    // one, so asking has a side effect.
    return useUp(faults_.wait) ? DeviceStatus::Lost : DeviceStatus::NotReset;
}

bool GlDevice::reset(const PresentParameters& parameters) {
    context_->enter();
    setDefaultStates();
    SDL_GL_SetSwapInterval(parameters.waitForRefresh ? 1 : 0);
    // A refusal skips the targets, but the states are back to default by then. A failed reset also
    // leaves a device lost that was ready before.
    lost_ =
        useUp(faults_.refuse) || !targets_.reset(parameters.size, supportedSamples(capabilities_, parameters.samples));
    return !lost_;
}

bool GlDevice::present(FunctionRef<void(FunctionRef<void()> wait)> blocking) {
    // Only the call that brings the counter to zero loses the device: with lose = 3 two frames are
    // shown and the third call fails. Later calls fail as well until a reset succeeds.
    if (useUp(faults_.lose) && faults_.lose == 0) lost_ = true;
    if (lost_) return false;
    context_->enter();
    targets_.finishFrame();
    context_->swap(blocking);
    return true;
}

void GlDevice::finish() {
    context_->enter();
    glFinish();
}

std::unique_ptr<Texture> GlDevice::createTexture(const Picture& picture) {
    return GlTexture::create(*context_, picture);
}

std::unique_ptr<Texture> GlDevice::createRenderTexture(Size size, Format format) {
    return GlTexture::createBlank(*context_, size, format, false);
}

std::unique_ptr<Texture> GlDevice::createRenderCube(int size, Format format) {
    return GlTexture::createBlank(*context_, {size, size}, format, true);
}

std::unique_ptr<DepthBuffer> GlDevice::createDepthBuffer(Size size) {
    return Renderbuffer::create(*context_, GL_DEPTH24_STENCIL8, size);
}

std::unique_ptr<OcclusionQuery> GlDevice::createOcclusionQuery() {
    return std::make_unique<GlQuery>(*context_, targets_.surface());
}

std::unique_ptr<Shader> GlDevice::createShader(const ShaderSource& source, std::string& errors) {
    context_->enter();
    return programs_.createShader(source, errors);
}

void GlDevice::setRenderTarget(Texture* colour, DepthBuffer* depth, int cubeFace) {
    // The casts are unchecked, so textures and depth buffers must come from this implementation.
    // The target is bound by the next clear or draw.
    targets_.set(static_cast<GlTexture*>(colour), static_cast<Renderbuffer*>(depth), cubeFace);
}

void GlDevice::setSecondRenderTarget(Texture* colour) {
    targets_.setSecond(static_cast<GlTexture*>(colour));
}

void GlDevice::clear(Argb colour, bool depthAndStencil) {
    if (!prepareTarget()) return;
    const auto [red, green, blue, alpha] = Colour::fromArgb(colour);
    // A target without alpha is cleared to an alpha of 1, whatever the colour says.
    glClearColor(red, green, blue, targets_.surface().hasAlpha ? alpha : 1);
    // glClear obeys the write masks, so all of them are opened first. The groups marked below make
    // the next draw send the recorded masks again.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(~0u);
    markChanged(Change::Blending | Change::Depth | Change::Stencil);
    glClear(GL_COLOR_BUFFER_BIT | (depthAndStencil ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void GlDevice::copyBackBuffer(Texture& target) {
    context_->enter();
    targets_.copyBackBuffer(static_cast<GlTexture&>(target));
}

void GlDevice::draw(Primitive primitive, const Geometry& geometry, int first, int count) {
    if (geometry.vertices && prepareDraw(geometry.layout)) vertexInput_.draw(primitive, geometry, first, count);
}

void GlDevice::draw(Primitive primitive, std::span<const TexturedVertex> vertices) {
    // Empty input is turned away before prepareDraw, so the recorded changes stay pending for the
    // next real draw.
    if (!vertices.empty() && prepareDraw(TexturedVertex::Layout)) vertexInput_.draw(primitive, vertices);
}

void GlDevice::drawQuads(std::span<const TexturedVertex> vertices) {
    if (!vertices.empty() && prepareDraw(TexturedVertex::Layout)) vertexInput_.drawQuads(vertices);
}

bool GlDevice::prepareTarget() {
    if (!targets_.isUsable()) return false;
    context_->enter();
    // Another target can change more than the target uniforms: blending, raster states and the
    // program key are all worked out from its surface.
    if (targets_.bind()) markChanged(Change::Target | Change::Blending | Change::Raster | Change::Program);
    return true;
}

bool GlDevice::prepareDraw(const VertexLayout& layout) {
    if (!prepareTarget()) return false;
    // Stores the new layout and compares the old one with it in one go. The layout is part of the
    // program key.
    if (std::exchange(layout_, layout) != layout) markChanged(Change::Program);
    // Changes are taken only now, so that the marks made just above are among them.
    send(takeChanges());
    // Without a program there is nothing to draw with, and the callers skip the draw.
    return programs_.current() != nullptr;
}

void GlDevice::send(Changes changes) {
    const Surface& surface = targets_.surface();
    // GL keeps uniform values per program, so when use returns true all uniform groups are added,
    // not just the changed ones. With a second target blending is added too, because it depends on
    // whether the program writes a second colour.
    if (changes & Change::Program && programs_.use(ProgramKey::of(state(), layout_, surface), state()))
        changes |= AllUniforms | (surface.hasSecondTarget ? Change::Blending : Changes());
    // Fetched after the choice above, which may have replaced it. It can be null; the other groups
    // are sent all the same, as their marks are already taken.
    const Program* program = programs_.current();
    if (program) program->uniforms.send(changes, state(), constants(), surface);

    const RenderStates& states = state().render;
    if (changes & Change::Depth) sendDepthStates(states);
    if (changes & Change::Stencil) sendStencilStates(states);
    if (changes & Change::Blending) sendBlendingStates(states, surface, program && program->secondColour);
    if (changes & Change::Raster) sendRasterStates(states, surface);
    textureUnits_.update(state(), changes);
}

} // namespace vek::gpu
