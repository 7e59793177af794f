/*
 * Draws the shadow volumes of the meshes near a light into the back buffer's stencil. The casters
 * are collected once and then drawn in one or two rounds, as the target requires, between the
 * begin and end of the stencil state.
 */
#include "world/shadow_pass.h"

#include "render/back_buffer_target.h"
#include "render/material.h"
#include "render/render_device.h"
#include "render/shadow_extrusion.h"
#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"
#include "world/scene.h"

namespace vek {
namespace {

/// Good until the next call.
std::span<MeshPlaceholder* const> collectCasters(Scene& scene, const LightPlaceholder& light) {
    static std::vector<MeshPlaceholder*> casters;
    casters.clear();
    // Starts a new round for `enterCollection`, which keeps a mesh that the scene visits twice
    // from being listed twice.
    MeshPlaceholder::beginCollection();
    scene.forEachMeshNear(light.box(), [](MeshPlaceholder& node) {
        if (node.castsShadow() && node.enterCollection()) casters.push_back(&node);
    });
    return casters;
}

void drawVolumes(std::span<MeshPlaceholder* const> casters, float shadowRange) {
    // The check for an empty list also protects `front()` below.
    if (!shadowExtrusionEffect || casters.empty()) return;
    Effect& effect = *shadowExtrusionEffect;
    unbindMaterialStages();
    // The semantics are updated once with the first caster's matrix. Each caster then sets its own
    // world matrix and extrusion before it draws.
    effect.updateSemantics(true, casters.front()->worldTransform().matrix());
    if (effect.applyNextPass())
        for (MeshPlaceholder* caster : casters) {
            effect.setWorld(caster->worldTransform().matrix());
            setShadowExtrusion(caster->shadowExtrusionScale() * shadowRange);
            caster->drawShadowVolume();
        }
    effect.end();
}

} // namespace

void renderShadowPass(Scene& scene, const LightPlaceholder& light) {
    BackBufferTarget* backBuffer = RenderDevice::current()->backBuffer();
    if (!backBuffer) return;
    semanticLight = &light.light();
    const auto casters = collectCasters(scene, light);

    backBuffer->beginShadowStencil();
    // When the target accepts a side, the volumes are drawn once for each side. Otherwise the
    // single round below does for both.
    if (backBuffer->setShadowStencilSide(true)) {
        drawVolumes(casters, light.shadowRange());
        backBuffer->setShadowStencilSide(false);
    }
    drawVolumes(casters, light.shadowRange());
    backBuffer->endShadowStencil();
}

} // namespace vek
