// The system's capture devices, through V4L2. Where the variable VEK_TEST_CAMERA holds an FFmpeg filter graph, such as
// "testsrc,realtime", that is the only camera.
#pragma once

#include "platform/video/picture_track.h"

namespace vek::video {

int countCameras();

/// Counted from 0. Null when there is no such camera, or no picture from it. It may block for seconds, and needs no
/// lock. The sink outlives the track.
std::unique_ptr<PictureTrack> openCamera(int index, FrameSink& sink);

} // namespace vek::video
