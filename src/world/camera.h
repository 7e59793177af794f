#pragma once

#include "platform/gpu/states.h"
#include "world/placeholder.h"
#include "world/segment.h"

namespace vek {

class LightPlaceholder;
class MeshPlaceholder;
class VisibleSet;

struct Fog {
    bool on = false;
    Argb colour = 0;
    float start = 0, end = 0; ///< for linear fog
    float density = 0;        ///< for the other modes
    gpu::Fog mode = gpu::Fog::None;
};

struct ScreenPoint {
    Vector2 position; ///< pixels from the top left
    bool behind;      ///< behind the camera, or beyond its far plane
};

/// A node that renders scenes. Its transforms hold the view matrix: the inverse of where the camera stands.
class Camera final : public Placeholder {
public:
    Camera();

    /// The field of view is vertical, in radians.
    void setPerspective(float fieldOfView, float aspect, float near, float far);
    void setOrtho(float width, float height, float near, float far);
    /// Looks from the position row of the local transform.
    void lookAt(Vector3 target, Vector3 up);
    void setFog(const Fog& fog) { fog_ = fog; }
    /// Whether nodes that others hide completely are found with queries and left out.
    void setOcclusion(bool on) { occlusion_ = on; }

    /// Without a scene, only the view and the projection are set. Callbacks that run inside may free anything.
    void renderScene(Scene* scene);
    /// Marks in the stencil buffer what the casters of the current scene hide from the light, if there is one.
    void drawShadowVolumes(LightPlaceholder* light);

    /// Within the device's viewport.
    ScreenPoint projectToScreen(Vector3 point) const;
    /// From the near to the far distance, through a point of a window of that size.
    Segment pickSegment(Vector2 point, Size window) const;
    /// The nearest node under the point, or null.
    MeshPlaceholder* pick(Scene& scene, Vector2 point, Size window) const;

    /// Adds the lens. An orthographic camera comes back as a perspective one.
    Bytes saveSnapshot() const override;
    bool loadSnapshot(ByteView snapshot) override;

private:
    /// Lies in memory as in a record and in a snapshot.
    struct Lens {
        float near, far, fieldOfView, aspect;
    };

    void setLens(const Lens& lens);
    void useTransforms();
    void collectVisible(Scene& scene, VisibleSet& visible) const;
    void applyFog() const;
    void drawOpaque(Scene& scene, const VisibleSet& visible) const;
    bool readDetails(ChunkFile& file) override;
    void writeDetails(ChunkFile& file) const override;

    Lens lens_{};
    Matrix4 projection_;
    Fog fog_;
    bool occlusion_ = false;
};

} // namespace vek
