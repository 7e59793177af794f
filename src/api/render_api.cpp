/*
 * Draws the current scene through the current camera, either to the target in use or into the
 * current render texture. Variants of a pass are chosen by global flags that hold for one draw and
 * are then put back.
 */
#include "api/render_api.h"

#include "api/codes.h"
#include "base/clock.h"
#include "base/scoped.h"
#include "render/env_map_target.h"
#include "render/material.h"
#include "script/current_state.h"
#include "world/camera.h"
#include "world/light_placeholder.h"
#include "world/mesh_placeholder.h"
#include "world/scene.h"

namespace vek::api {

namespace {

void renderScene() {
    if (Camera* camera = CurrentState::camera()) camera->renderScene(CurrentState::scene());
}

void renderWithLinkedMaterials() {
    // The guard needs a name: an unnamed one would restore the flag before the scene is drawn.
    const ScopedValue linked(linkedMaterialPass, true);
    renderScene();
}

void renderWithCurrentMaterial() {
    constexpr int MostUvSets = 2;
    Material* material = CurrentState::material();
    if (!material) return;
    // Applied before the flag is turned off, so the flag affects the drawing of the scene and not
    // this call.
    material->apply(MostUvSets);
    const ScopedValue othersIgnored(materialsApplied, false);
    renderScene();
}

void renderMeshNode(Camera& camera) {
    camera.renderScene(nullptr);
    if (MeshPlaceholder* node = CurrentState::meshPlaceholder()) node->draw();
}

/// An environment map renews one of its faces in each frame.
void selectFace() {
    if (EnvMapTarget* map = EnvMapTarget::active()) map->selectFace(frameClock.frameCounter);
}

void drawIntoTarget(Args args) {
    if (!args.isNumber(1)) {
        selectFace();
        // The text names a global script function, which does the drawing itself. The face is
        // selected before it runs.
        if (args.isText(1)) callGlobal(args.state(), args.text(1));
        return;
    }
    switch (args.code<RenderCode>(1)) {
    case RenderCode::Environment: selectFace(); [[fallthrough]];
    case RenderCode::Scene: return renderScene();
    case RenderCode::LinkedMaterials: return renderWithLinkedMaterials();
    default: return;
    }
}

} // namespace

int render(Args args) {
    Camera* camera = CurrentState::camera();
    if (!camera) return 0;
    switch (args.code<RenderCode>(1)) {
    case RenderCode::LinkedMaterials: renderWithLinkedMaterials(); return 0;
    case RenderCode::OneMaterial: renderWithCurrentMaterial(); return 0;
    case RenderCode::Shadows: camera->drawShadowVolumes(CurrentState::lightPlaceholder()); return 0;
    case RenderCode::MeshNode: renderMeshNode(*camera); return 0;
    // With a second argument this just sets the switch and draws nothing; without one it draws the
    // scene.
    case RenderCode::TargetChains:
        if (args.count() >= 2) chainedTargetsOn = args.flag(2);
        else renderScene();
        return 0;
    default: renderScene(); return 0;
    }
}

int rendert(Args args) {
    // The reference keeps the texture alive even if a script function called during the drawing
    // selects another. A current texture of another class gives null.
    const Ref<RenderTexture> target = dynamic_cast<RenderTexture*>(CurrentState::texture());
    if (!target || !target->begin()) return 0;
    // Declared after `target`, so it runs first on leaving, while the texture is still held. It is
    // not reached if `begin` failed.
    const ScopeExit end([&] { target->end(true); });
    drawIntoTarget(args);
    return 0;
}

} // namespace vek::api
