/*
 * Counts and opens capture devices with the interpreter lock dropped, then shows an opened one as
 * the current texture.
 */
#include "media/camera_texture.h"

#include "platform/video/cameras.h"
#include "script/interpreter_lock.h"

namespace vek {

int CameraTexture::countDevices() {
    const InterpreterLock::Dropped dropped;
    return video::countCameras();
}

bool CameraTexture::open(int number) {
    if (number < 1 || !canBeMade()) return false;
    {
        const InterpreterLock::Dropped dropped;
        // Scripts count from 1, this call from 0.
        capture_ = video::openCamera(number - 1, renderer());
    }
    return capture_ && startShowing(format("Camera %d", number));
}

} // namespace vek
