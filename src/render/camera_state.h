// What the last camera render left on the device. Cameras write it; targets and the frame make it void.
#pragma once

#include "base/transform.h"
#include "base/watch.h"

namespace vek {

class Camera;

/// The camera whose projection is on the device. Empty it with `currentCamera = {}`.
inline Watch<Camera> currentCamera;
/// Its view matrix.
inline Transform currentCameraTransform;
/// The scene whose background and ambient colours are on the device; 0 for none.
inline int lastAmbientSceneId = 0;

} // namespace vek
