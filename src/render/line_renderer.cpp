/*
 * Draws lines given in pixels, by replacing the device's transforms, blending and first texture
 * stage for the length of one call. Points in space are first projected to pixels and then take
 * the same path.
 */
#include "render/line_renderer.h"

#include "render/render_device.h"

namespace vek {
namespace {

using gpu::RenderState;

constexpr Argb White = 0xFFFFFFFF;

void setLineStates(gpu::Device& device) {
    const Size size = device.viewport();
    // The factors apply from left to right: half a pixel is added, pixels are scaled to a range of
    // 2 with y turned upwards, and the origin moves to the top left. In a viewport of 800 by 600,
    // the point (0, 0) lands at (-0.99875, 0.99833).
    const Matrix4 pixels = Matrix4::translation({0.5f, 0.5f, 0}) *
                           Matrix4::scaling({2.f / float(size.width), -2.f / float(size.height), 1}) *
                           Matrix4::translation({-1, 1, 0});
    device.setTransform(gpu::TransformKind::World, {});
    device.setTransform(gpu::TransformKind::View, {});
    device.setTransform(gpu::TransformKind::Projection, pixels);
    for (RenderState state :
         {RenderState::Lighting, RenderState::ZEnable, RenderState::FogEnable, RenderState::StencilEnable})
        device.setRenderState(state, false);
    device.setRenderState(RenderState::AlphaBlendEnable, true);
    device.setRenderState(RenderState::SrcBlend, gpu::Blend::SrcAlpha);
    device.setRenderState(RenderState::DestBlend, gpu::Blend::InvSrcAlpha);
    device.setStageState(0, gpu::StageState::ColourOp, gpu::TextureOp::Disable);
}

} // namespace

void LineRenderer::draw(Argb colour, std::span<const Vector2> points) {
    RenderDevice* renderer = RenderDevice::current();
    if (!renderer) return;
    gpu::Device& device = renderer->device();
    const auto vertex = [&](size_t i) { return gpu::TexturedVertex{{points[i].x, points[i].y, 0}, {}, colour}; };

    device.saveStates();
    setLineStates(device);
    // Starting at 1 lets an empty list or a single point draw nothing; n points take n - 1 draws.
    for (size_t i = 1; i < points.size(); ++i) device.draw(gpu::Primitive::Lines, std::array{vertex(i - 1), vertex(i)});
    device.restoreStates();
}

void drawProjectedSegment(Vector3 start, Vector3 offset, FunctionRef<std::optional<Vector2>(Vector3)> project) {
    const std::optional<Vector2> from = project(start), to = project(start + offset);
    if (from && to) LineRenderer::draw(White, std::array{*from, *to});
}

} // namespace vek
