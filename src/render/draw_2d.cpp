/*
 * Draws quads and triangles in world space, at once or gathered in batches. A quad lies in the x-z
 * plane, its y becoming the world's z and its z the height, and the full-screen variant turns the
 * view to look at that plane. A batch applies its material when opened, draws whenever it fills
 * up, and draws the rest when closed, so the device's states have to stay as they are in between.
 * The batches and the fade's material are shared by all callers.
 */
#include "render/draw_2d.h"

#include "base/fatal.h"
#include "render/material.h"
#include "render/render_device.h"

namespace vek {
namespace {

using gpu::TexturedVertex;
using gpu::TransformKind;

constexpr Vector3 Normal{0, 0, 1};
constexpr int UvSets = TexturedVertex::Layout.uvSets;
// The z of 2 lies between the near and far planes, 1 and 10, of `drawFullScreenQuad`.
constexpr Quad FullScreen{{-0.9999f, -0.9999f}, {0.9999f, 0.9999f}, 2};

void useWorldSpace(RenderDevice& renderer) {
    renderer.setRenderState(gpu::RenderState::CullMode, gpu::Cull::None);
    renderer.device().setTransform(TransformKind::World, {});
}

/// Collects primitives of so many corners, and draws them whenever it is full.
template <size_t Corners> class Batch {
public:
    using Primitive = std::array<TexturedVertex, Corners>;

    bool isOpen() const { return open_; }
    bool hasPending() const { return count_ > 0; }

    // Without a render device this opens nothing, and what is added to a closed batch is dropped.
    void open(Material& material) {
        RenderDevice* renderer = RenderDevice::current();
        if (!renderer) return;
        material.apply(UvSets);
        useWorldSpace(*renderer);
        // Room for 256 primitives: 1024 vertices for quads, 768 for triangles.
        vertices_.resize(Capacity * Corners);
        count_ = 0;
        open_ = true;
    }

    void add(const Primitive& primitive) {
        if (!open_) return;
        std::ranges::copy(primitive, &vertices_[count_ * Corners]);
        // The 256th primitive empties the batch at once, so the next is written at the start and
        // never past the end.
        if (++count_ == Capacity) flush();
    }

    void close() {
        flush();
        open_ = false;
    }

private:
    static constexpr size_t Capacity = 256;

    void flush() {
        // The count goes back to 0 first, so waiting primitives are dropped, not kept, when there
        // is no device.
        const auto pending = std::span(vertices_).first(std::exchange(count_, 0) * Corners);
        RenderDevice* renderer = RenderDevice::current();
        if (!renderer || pending.empty()) return;
        if constexpr (Corners == 4) renderer->device().drawQuads(pending);
        else renderer->device().draw(gpu::Primitive::Triangles, pending);
    }

    std::vector<TexturedVertex> vertices_;
    size_t count_ = 0;
    bool open_ = false;
};

Batch<4> quadBatch;
Batch<3> triangleBatch;
Ref<Material> overrideMaterial;

// The corners go round the edge: from (0, 0) to (2, 1) at z 5 gives (0, 5, 0), (2, 5, 0), (2, 5,
// 1) and (0, 5, 1).
std::array<TexturedVertex, 4> verticesOf(const Quad& quad, Argb colour) {
    const auto& [from, to, z, uvFrom, uvTo] = quad;
    return {{{{from.x, z, from.y}, Normal, colour, {uvFrom.x, uvFrom.y}},
             {{to.x, z, from.y}, Normal, colour, {uvTo.x, uvFrom.y}},
             {{to.x, z, to.y}, Normal, colour, {uvTo.x, uvTo.y}},
             {{from.x, z, to.y}, Normal, colour, {uvFrom.x, uvTo.y}}}};
}

void drawColouredQuad(RenderDevice& renderer, Material& material, const Quad& quad, Argb colour) {
    const auto vertices = verticesOf(quad, colour);
    useWorldSpace(renderer);
    material.effective().draw(UvSets, true, [&] {
        if (!lineModeActive()) return renderer.device().drawQuads(vertices);
        // The two lines that a mesh of the same two faces gives.
        renderer.device().draw(gpu::Primitive::Lines, std::array{vertices[0], vertices[1], vertices[2], vertices[0]});
    });
}

} // namespace

void shutdown2D() {
    overrideMaterial = {};
    quadBatch = {};
    triangleBatch = {};
}

void drawQuad(Material& material, const Quad& quad) {
    if (RenderDevice* renderer = RenderDevice::current())
        drawColouredQuad(*renderer, material, quad, material.diffuseColour().argb());
}

void drawFullScreenQuad(Material& material) {
    // Under these, a quad's x runs from -1 at the left to 1, its y from -1 at the top to 1, and its z from 1 to 10.
    static const Matrix4 flatView = Matrix4::rotationAxis(Pi / 2, {1, 0, 0});
    static const Matrix4 flatProjection = Matrix4::orthographic(2, 2, 1, 10);

    RenderDevice* renderer = RenderDevice::current();
    if (!renderer) return;
    gpu::Device& device = renderer->device();
    // The caller's view and projection are put back afterwards, so that what is remembered of the
    // current camera still holds.
    const Matrix4 view = device.transform(TransformKind::View),
                  projection = device.transform(TransformKind::Projection);
    device.setTransform(TransformKind::View, flatView);
    device.setTransform(TransformKind::Projection, flatProjection);
    drawQuad(material, FullScreen);
    device.setTransform(TransformKind::View, view);
    device.setTransform(TransformKind::Projection, projection);
}

// The sign of the alpha picks the blend: above 0 the colour is added, otherwise it is mixed in by
// the size of the alpha. At 0.5 half the colour is added, at -0.5 half of the picture under it
// remains, and 0 changes nothing. Lighting is on afterwards, whatever it was before.
void drawFade(const Quad& quad, Colour colour) {
    RenderDevice* renderer = RenderDevice::current();
    if (!renderer) return;

    const bool additive = colour.a > 0;
    Material& material = sharedOverrideMaterial();
    Material::Settings& settings = material.editSettings();
    // The material is shared and keeps its settings, so both blend factors are set afresh on each
    // call.
    settings.blending = true;
    settings.sourceBlend = additive ? gpu::Blend::One : gpu::Blend::SrcAlpha;
    settings.destinationBlend = additive ? gpu::Blend::One : gpu::Blend::InvSrcAlpha;

    const float strength = std::abs(colour.a);
    Colour scaled = colour * strength;
    scaled.a = additive ? 1 : strength;
    renderer->setRenderState(gpu::RenderState::Lighting, false);
    drawColouredQuad(*renderer, material, quad, scaled.argb());
    renderer->setRenderState(gpu::RenderState::Lighting, true);
}

Material& sharedOverrideMaterial() {
    if (!overrideMaterial) {
        overrideMaterial = makeRef<Material>();
        Material::Settings& settings = overrideMaterial->editSettings();
        settings.operations[Material::Colour1] = settings.operations[Material::Alpha1] = gpu::TextureOp::SelectArg1;
        settings.blending = true;
    }
    return *overrideMaterial;
}

void openQuadBatch(Material& material) {
    // Only primitives that still wait count as unclosed; a batch that is open but empty is simply
    // opened anew.
    if (quadBatch.hasPending()) fatalMessage("draw(cOPEN) called without having closed the previous batch");
    quadBatch.open(material);
}

bool isQuadBatchOpen() {
    return quadBatch.isOpen();
}

void addBatchQuad(const Quad& quad, Argb colour) {
    quadBatch.add(verticesOf(quad, colour));
}

void closeQuadBatch() {
    quadBatch.close();
}

void openTriangleBatch(Material& material) {
    if (triangleBatch.hasPending()) fatalMessage("draw(cMESH, true) called without having closed the previous batch");
    triangleBatch.open(material);
}

void addBatchTriangle(const std::array<TriangleCorner, 3>& corners, Argb colour) {
    const auto vertex = [&](size_t k) { return TexturedVertex{corners[k].position, Normal, colour, corners[k].uv}; };
    triangleBatch.add({vertex(0), vertex(1), vertex(2)});
}

// Closing a batch that was never opened draws nothing.
void closeTriangleBatch() {
    triangleBatch.close();
}

} // namespace vek
