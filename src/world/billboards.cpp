/*
 * Draws particles as textured quads that face the camera. The constructor reads the view matrix
 * from the device, so the camera's must be set by then, and loads the inverse of its rotation as
 * the world matrix; `draw` then writes each quad in the camera's own axes.
 */
#include "world/billboards.h"

#include "render/material.h"
#include "render/render_device.h"

namespace vek {

namespace {

constexpr size_t BatchSize = 256;
constexpr Vector3 Normal{0, 1, 0};

// `half` reaches from the centre to an edge: a size and scale of 1 put the corners at -1 and 1,
// two units apart.
void writeQuad(const Particle& particle, Vector3 centre, gpu::TexturedVertex* out) {
    constexpr Vector2 Corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vector2 half = particle.size * particle.scale;
    const float sine = std::sin(particle.rotation), cosine = std::cos(particle.rotation);
    for (const Vector2 uv : Corners) {
        const float x = (2 * uv.x - 1) * half.x, y = (2 * uv.y - 1) * half.y;
        *out++ = {centre + Vector3{x * cosine + y * sine, y * cosine - x * sine, 0}, Normal, particle.colour, uv};
    }
}

} // namespace

Billboards::Billboards(RenderDevice& device) : device_(device) {
    Matrix4 rotation = device.device().transform(gpu::TransformKind::View);
    // With the translation gone, transposing the matrix inverts it.
    rotation.setRow(3, {});
    const Matrix4 world = rotation.transposed();
    transform_ = world.inverse();
    device.device().setTransform(gpu::TransformKind::World, world);
    device.setZWriteEnable(false);
}

Billboards::~Billboards() {
    device_.setZWriteEnable(true);
}

void Billboards::draw(std::span<const Particle> particles, Material& material) const {
    static std::array<gpu::TexturedVertex, BatchSize * 4> vertices;
    material.apply(1);
    device_.setRenderState(gpu::RenderState::CullMode, gpu::Cull::None);
    while (!particles.empty()) {
        // 600 particles go out as 256, 256 and 88, the last with 352 vertices.
        const size_t count = std::min(particles.size(), BatchSize);
        for (size_t i = 0; i < count; ++i)
            writeQuad(particles[i], transform_.transformPoint(particles[i].position), &vertices[i * 4]);
        device_.device().drawQuads(std::span(vertices).first(count * 4));
        particles = particles.subspan(count);
    }
}

} // namespace vek
