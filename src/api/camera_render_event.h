#pragma once

#include "script/event.h"

namespace vek {

class Camera;
class Scene;

/// Has the camera that was current when the event was made render the scene that was, whenever its group fires.
class CameraRenderEvent final : public Event {
public:
    CameraRenderEvent(const Camera& camera, const Scene& scene, int id);
    void fire() override;
};

} // namespace vek
