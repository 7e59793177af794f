/*
 * Renders the surroundings of a camera one cube face at a time and resolves the faces into a
 * single texture when the render ends.
 */
#include "render/env_map_target.h"

#include "platform/gpu/environment_renderer.h"
#include "render/camera_state.h"
#include "render/material.h"
#include "render/render_device.h"

#include <algorithm>

namespace vek {
namespace {

// Indexed by `face_`. The y faces need another up vector, because (0, 1, 0) would be parallel to
// their direction.
constexpr struct {
    Vector3 towards, up;
} Faces[EnvMapTarget::FaceCount] = {
    {{1, 0, 0}, {0, 1, 0}},  {{-1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, -1}},
    {{0, -1, 0}, {0, 0, 1}}, {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}},
};

} // namespace

EnvMapTarget::EnvMapTarget() = default;
EnvMapTarget::~EnvMapTarget() = default;

EnvMapTarget* EnvMapTarget::active() {
    return dynamic_cast<EnvMapTarget*>(current());
}

void EnvMapTarget::onDeviceLost() {
    RenderTexture::onDeviceLost();
    faces_.reset();
}

void EnvMapTarget::createAttachments(gpu::Device& device) {
    const int side = size().width;
    // Faces are square, with the texture's width as side. Above the limit `faces_` stays null, and
    // the target is unusable.
    if (side <= MaxFaceSize) faces_ = gpu::EnvironmentRenderer::create(device, side);
}

void EnvMapTarget::selectFace(int face) {
    face_ = std::clamp(face, 0, FaceCount - 1);
    // Outside a render the choice is only remembered, and `enter` starts that face.
    if (faces_ && current() == this) faces_->beginFace(face_);
}

void EnvMapTarget::beginFace(const Matrix4& cameraView, float near, float far) {
    clearCurrentTarget();
    // The face's view has its eye at the origin, so it turns the camera's view without moving it.
    currentCameraTransform.setMatrix(cameraView * Matrix4::lookAt({}, Faces[face_].towards, Faces[face_].up));
    gpu::Device& device = RenderDevice::current()->device();
    // A right angle with an aspect of 1 lets six faces cover every direction without gaps.
    device.setTransform(gpu::TransformKind::Projection, Matrix4::perspective(Pi / 2, 1, near, far));
    device.setTransform(gpu::TransformKind::View, currentCameraTransform.matrix());
}

void EnvMapTarget::enter(RenderDevice&) {
    if (faces_) faces_->beginFace(face_);
    unbindMaterialStages();
}

void EnvMapTarget::leave() {
    if (faces_) faces_->resolve(*deviceTexture());
    unbindMaterialStages();
    currentCamera = {};
}

} // namespace vek
