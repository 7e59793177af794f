// Flat drawing: single quads, fades and batches. Without a device all of it does nothing.
#pragma once

#include "platform/gpu/vertex.h"

#include <array>

namespace vek {

class Material;

/// A rectangle at the constant height `z` of the world: its x runs along the world's x, and its y along the world's z.
struct Quad {
    Vector2 corner1, corner2;
    float z = 0;
    Vector2 uv1{0, 0}, uv2{1, 1};
};

struct TriangleCorner {
    Vector3 position;
    Vector2 uv;
};

void shutdown2D();

/// In the material's diffuse colour, under the device's view and projection.
void drawQuad(Material& material, const Quad& quad);
/// Covers the current target, and leaves the view and the projection as they were.
void drawFullScreenQuad(Material& material);
/// Adds the colour times its alpha; with an alpha of 0 or less, blends it in by that much instead.
void drawFade(const Quad& quad, Colour colour);

/// The material of fades and of the lighting pass, made on first use. It selects its texture, and blends at first.
Material& sharedOverrideMaterial();

// Opening a batch applies the material, without its effect. Adding to a batch that is not open does nothing.
void openQuadBatch(Material& material);
bool isQuadBatchOpen();
void addBatchQuad(const Quad& quad, Argb colour);
void closeQuadBatch();

void openTriangleBatch(Material& material);
void addBatchTriangle(const std::array<TriangleCorner, 3>& corners, Argb colour);
void closeTriangleBatch();

} // namespace vek
