/*
 * Renders a scene as one camera sees it, and converts between screen points and the world.
 * `renderScene` loads the matrices into the device, collects the visible nodes, then draws the
 * opaque ones, the sky, trails and particles, and last the sorted nodes. Collecting reads the
 * projection back from the device and the view from the shared camera transform, so
 * `useTransforms` has to come first. Records and snapshots keep the lens, from which `setLens`
 * rebuilds the projection.
 */
#include "world/camera.h"

#include "base/scoped.h"
#include "render/camera_state.h"
#include "render/effect_semantics.h"
#include "render/env_map_target.h"
#include "render/render_device.h"
#include "render/shader_set.h"
#include "script/current_state.h"
#include "world/light_placeholder.h"
#include "world/lighting_pass.h"
#include "world/occlusion_pass.h"
#include "world/particle_system.h"
#include "world/shadow_pass.h"
#include "world/visible_set.h"

#include <cstring>

namespace vek {
namespace {

using gpu::RenderState;

/// The memory of the last render's lists. A render that a callback starts within another finds it taken.
VisibleSet spareVisibleSet;

// Two renders of one scene in a row apply its ambient colours once. A render without a scene sets
// the remembered id to 0, so that the next scene applies its own again.
void applySceneColours(const Scene& scene) {
    if (std::exchange(lastAmbientSceneId, scene.id()) != scene.id()) scene.applyAmbient();
}

void drawTrails(TrailList& trails) {
    if (trails.empty()) return;
    RenderDevice& device = *RenderDevice::current();
    // Without depth writes, the trails leave nothing in the depth buffer that could hide what is
    // drawn after them.
    device.setZWriteEnable(false);
    device.device().setTransform(gpu::TransformKind::World, {});
    trails.updateAndDraw();
    device.setZWriteEnable(true);
}

void drawUnlit(const Watch<Scene>& scene, Vector3 eye) {
    RenderDevice& device = *RenderDevice::current();
    device.setRenderState(RenderState::Lighting, false);
    // Also runs on the early return below, taken when the scene is freed while its sky is drawn
    // and the watch has turned null.
    const ScopeExit relight([&] { device.setRenderState(RenderState::Lighting, true); });
    if (scene) scene->drawSky(eye);
    if (!scene) return;
    drawTrails(scene->trails());
    ParticleSystem::renderAll(scene->particleSystems(), scene->emitters());
}

} // namespace

Camera::Camera() {
    setEnabled(true);
    setLens({.near = 1, .far = 2000, .fieldOfView = Pi / 4, .aspect = 4.f / 3});
    lookAt({0, 1, 0}, {0, 0, 1});
}

void Camera::setPerspective(float fieldOfView, float aspect, float near, float far) {
    setLens({near, far, fieldOfView, aspect});
}

void Camera::setLens(const Lens& lens) {
    lens_ = lens;
    projection_ = Matrix4::perspective(lens.fieldOfView, lens.aspect, lens.near, lens.far);
}

// The field of view of 1 has no part in this projection, but it is what the camera gets, in
// radians, when a snapshot brings it back as a perspective one. The distances serve picking.
void Camera::setOrtho(float width, float height, float near, float far) {
    lens_ = {near, far, 1, width / height};
    projection_ = Matrix4::orthographic(width, height, near, far);
}

// The world transform has to follow at once, since rendering and picking read it and not the local
// one.
void Camera::lookAt(Vector3 target, Vector3 up) {
    localTransform().lookAt(target, up);
    updateWorld();
}

void Camera::renderScene(Scene* sceneToRender) {
    if (!RenderDevice::current()) return;
    useTransforms();
    if (!sceneToRender) {
        lastAmbientSceneId = 0;
        return;
    }
    // The reference keeps the camera alive if a callback lets go of it during the render. The
    // scene is only watched, so it can go.
    const Ref<Camera> kept = this;
    const Watch<Scene> scene = sceneToRender;
    VisibleSet visible = std::move(spareVisibleSet);

    collectVisible(*scene, visible);
    applyFog();
    applySceneColours(*scene);
    drawOpaque(*scene, visible);
    drawUnlit(scene, worldTransform().matrix().inverse().row(3));
    visible.drawSorted();
    spareVisibleSet = std::move(visible);
}

void Camera::useTransforms() {
    currentCamera = this;
    const Matrix4& view = worldTransform().matrix();
    // A face of an environment map takes the view and the two distances from this camera, but not
    // its field of view or aspect.
    if (EnvMapTarget* map = EnvMapTarget::active()) return map->beginFace(view, lens_.near, lens_.far);
    gpu::Device& device = RenderDevice::current()->device();
    device.setTransform(gpu::TransformKind::Projection, projection_);
    device.setTransform(gpu::TransformKind::View, view);
    currentCameraTransform.setMatrix(view);
}

void Camera::collectVisible(Scene& scene, VisibleSet& visible) const {
    // The device has the projection that counts, which for a face of an environment map is not this camera's.
    const Matrix4 projection = RenderDevice::current()->device().transform(gpu::TransformKind::Projection);
    // With occlusion on, the nodes are collected with default options instead of the scene's, and
    // the occlusion pass then works on that set.
    const bool testsOcclusion = occlusion_ && !EnvMapTarget::active();
    scene.ensureTreesBuilt();
    visible.collect(scene, currentCameraTransform.matrix(), projection,
                    testsOcclusion ? DrawOptions{} : scene.drawOptions());
    if (testsOcclusion) renderOcclusionPass(visible);
}

void Camera::applyFog() const {
    RenderDevice& device = *RenderDevice::current();
    // Set even when the fog is off, or the fog of a camera rendered before would stay on.
    device.setRenderState(RenderState::FogEnable, fog_.on);
    if (!fog_.on) return;
    device.setRenderState(RenderState::FogColour, fog_.colour);
    device.setRenderState(RenderState::FogTableMode, fog_.mode);
    if (fog_.mode != gpu::Fog::Linear) return device.setRenderState(RenderState::FogDensity, fog_.density);
    device.setRenderState(RenderState::FogStart, fog_.start);
    device.setRenderState(RenderState::FogEnd, fog_.end);
}

void Camera::drawOpaque(Scene& scene, const VisibleSet& visible) const {
    ShaderSet* shaderSet = CurrentState::shaderSet();
    if (!shaderSet) return visible.drawLit(scene, worldTransform());
    if (const LightPlaceholder* light = scene.firstDynamicLight()) semanticLight = &light->light();
    renderLightingPass(visible, *shaderSet);
}

void Camera::drawShadowVolumes(LightPlaceholder* light) {
    if (!RenderDevice::current()) return;
    // If this camera is already the current one, its matrices are not loaded again. Fog is
    // switched off below and stays so when this returns; the next `applyFog` sets it anew.
    if (currentCamera != this) useTransforms();
    RenderDevice::current()->setRenderState(RenderState::FogEnable, false);
    if (Scene* scene = CurrentState::scene(); scene && light) renderShadowPass(*scene, *light);
}

// In a viewport of 800 by 600, a projected (0, 0) lands on (400, 300), and a projected y of 1 on
// the top edge. For a negative w the division mirrors the position, so it means little when
// `behind` is set.
ScreenPoint Camera::projectToScreen(Vector3 point) const {
    const Size viewport = RenderDevice::current() ? RenderDevice::current()->device().viewport() : Size{};
    const Vector4 clip = (worldTransform().matrix() * projection_).transform({point.x, point.y, point.z, 1});
    const Vector3 projected = clip.xyz() / clip.w;
    return {{(1 + projected.x) * float(viewport.width) / 2, (1 - projected.y) * float(viewport.height) / 2},
            clip.w <= 0 || projected.z >= 1};
}

// Undoes the projection: the middle of the window gives x and y of 0, straight ahead. A
// perspective matrix carries z into w through m[2][3], so a 0 there marks a parallel one, whose
// rays start side by side and share a direction.
Segment Camera::pickSegment(Vector2 point, Size window) const {
    const float x = (2 * point.x / float(window.width) - 1) / projection_.m[0][0];
    const float y = (1 - 2 * point.y / float(window.height)) / projection_.m[1][1];
    const bool isParallel = projection_.m[2][3] == 0;
    const Matrix4 placement = worldTransform().matrix().inverse();
    const Vector3 eye = placement.transformPoint(isParallel ? Vector3{x, y, 0} : Vector3{});
    const Vector3 direction = placement.transformNormal(isParallel ? Vector3{0, 0, 1} : Vector3{x, y, 1}).normalized();
    // The distances count along the ray, so towards a corner the segment ends short of the far
    // plane. The second member is the whole extent, not an end point: near 1 and far 2000 give it
    // a length of 1999.
    return {eye + direction * lens_.near, direction * (lens_.far - lens_.near)};
}

MeshPlaceholder* Camera::pick(Scene& scene, Vector2 point, Size window) const {
    MeshPlaceholder* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    scene.pick(pickSegment(point, window), [&](MeshPlaceholder& node, float distance) {
        // Hits may come in any order; of two at the same distance the first reported stays.
        if (distance < nearestDistance) nearest = &node, nearestDistance = distance;
    });
    return nearest;
}

// The lens follows directly after the base class's part, at `SnapshotSize`. Fog and the occlusion
// setting are not added.
Bytes Camera::saveSnapshot() const {
    Bytes snapshot = Placeholder::saveSnapshot();
    snapshot.resize(SnapshotSize + sizeof lens_);
    std::memcpy(&snapshot[SnapshotSize], &lens_, sizeof lens_);
    return snapshot;
}

bool Camera::loadSnapshot(ByteView snapshot) {
    // Checked before anything changes, so a snapshot that is too short leaves the camera as it
    // was.
    if (snapshot.size() < SnapshotSize + sizeof lens_) return false;
    Lens lens;
    std::memcpy(&lens, &snapshot[SnapshotSize], sizeof lens);
    setLens(lens);
    return Placeholder::loadSnapshot(snapshot);
}

bool Camera::readDetails(ChunkFile& file) {
    file.beginChunk();
    // Braces evaluate their items from left to right, so the reads follow the order of the
    // members. That order must match `writeDetails`.
    setLens({file.read<float>(), file.read<float>(), file.read<float>(), file.read<float>()});
    fog_ = {.on = file.readFlag(),
            .colour = file.read<Argb>(),
            .start = file.read<float>(),
            .end = file.read<float>(),
            .density = file.read<float>(),
            .mode = file.read<gpu::Fog>()};
    file.endChunk();
    return true;
}

void Camera::writeDetails(ChunkFile& file) const {
    file.beginWriteChunk();
    file.write(lens_);
    // Written one by one, the members leave the struct's padding out of the record.
    file.write(fog_.on);
    file.write(fog_.colour);
    for (const float value : {fog_.start, fog_.end, fog_.density}) file.write(value);
    file.write(fog_.mode);
    file.endWriteChunk();
}

} // namespace vek
