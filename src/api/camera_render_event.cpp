#include "api/camera_render_event.h"

#include "world/camera.h"
#include "world/scene.h"

namespace vek {

CameraRenderEvent::CameraRenderEvent(const Camera& camera, const Scene& scene, int id)
    : Event(format("render %s -> %s", camera.name().c_str(), scene.name().c_str()), id) {}

/// A camera or a scene that has gone since renders nothing.
void CameraRenderEvent::fire() {
    Event::fire();
    Camera* camera = CurrentState::camera();
    Scene* scene = CurrentState::scene();
    if (camera && scene) camera->renderScene(scene);
}

} // namespace vek
