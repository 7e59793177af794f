/*
 * Renders surroundings into the six faces of a cube and folds them into one sphere map. The caller
 * aims the device at a face and draws the scene, for as many faces as need renewing; resolve then
 * covers the target with one quad whose pixel shader looks up the cube in the direction that a
 * mirror ball reflects.
 */
#include "platform/gpu/environment_renderer.h"

namespace vek::gpu {

namespace {

// Beyond the ball's rim lies what is straight behind it.
constexpr const char* MirrorBall = R"(
in vec4 v_TEXCOORD0;
out vec4 o_COLOR0;
uniform samplerCube ps_sampler0;
void shade() {
    vec2 spot = v_TEXCOORD0.xy;
    vec3 normal = vec3(spot, -sqrt(max(1.0 - dot(spot, spot), 0.0)));
    o_COLOR0 = texture(ps_sampler0, reflect(vec3(0.0, 0.0, 1.0), normal));
}
)";

// The uv repeats the position, so the shader's spot runs from -1 to 1 with the rim at length 1.
// Spot (0, 0) has normal (0, 0, -1) and reads the cube towards -z.
constexpr TexturedVertex corner(float x, float y) {
    return {.position = {x, y, 0}, .uv = {x, y}};
}

constexpr TexturedVertex WholeTarget[] = {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)};

} // namespace

std::unique_ptr<EnvironmentRenderer> EnvironmentRenderer::create(Device& device, int size) {
    std::unique_ptr<EnvironmentRenderer> renderer(new EnvironmentRenderer(device));
    std::string errors;
    renderer->faces_ = device.createRenderCube(size, Format::X8R8G8B8);
    renderer->depth_ = device.createDepthBuffer({size, size});
    renderer->mirrorBall_ = device.createShader({ShaderStage::Pixel, MirrorBall}, errors);
    return renderer->faces_ && renderer->depth_ && renderer->mirrorBall_ ? std::move(renderer) : nullptr;
}

void EnvironmentRenderer::beginFace(int face) {
    device_.setRenderTarget(faces_.get(), depth_.get(), face);
}

void EnvironmentRenderer::resolve(Texture& sphereMap) {
    device_.saveStates();
    // This must come before the shader and texture are set, as it would put those back to default
    // too.
    device_.setDefaultStates();
    device_.setRenderTarget(&sphereMap, nullptr);
    device_.setShader(ShaderStage::Pixel, mirrorBall_.get());
    device_.setTexture(0, faces_.get());
    device_.setSamplerState(0, SamplerState::MinFilter, Filter::Linear);
    device_.setSamplerState(0, SamplerState::MagFilter, Filter::Linear);
    device_.drawQuads(WholeTarget);
    device_.restoreStates();
}

} // namespace vek::gpu
