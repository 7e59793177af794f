#pragma once

#include "base/matrix.h"
#include "render/render_texture.h"

namespace vek {

namespace gpu {
class EnvironmentRenderer;
}

/// A sphere map of what surrounds a camera. It keeps six faces, so one face in each frame builds up the whole picture.
/// Make one with `createEmpty`. A render is `begin`, `selectFace`, a camera render, `end`.
class EnvMapTarget : public RenderTexture {
public:
    /// In the order +x, -x, +y, -y, +z, -z of the camera.
    static constexpr int FaceCount = 6;

    EnvMapTarget();
    ~EnvMapTarget() override;

    /// The map that is being drawn into, if any: a camera then calls `beginFace` in place of setting its transforms.
    static EnvMapTarget* active();

    void onDeviceLost() override;

    void selectFace(int face);
    /// Clears the selected face, and sets its projection and view on the device and in `currentCameraTransform`.
    void beginFace(const Matrix4& cameraView, float near, float far);

private:
    static constexpr int MaxFaceSize = 4096;

    void createAttachments(gpu::Device& device) override;
    bool isUsable() const override { return faces_ != nullptr; }
    void enter(RenderDevice& renderer) override;
    void leave() override;
    void finish(bool) override {}
    void clear() override {}

    std::unique_ptr<gpu::EnvironmentRenderer> faces_;
    int face_ = 0;
};

} // namespace vek
