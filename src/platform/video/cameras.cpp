/*
 * Finds cameras by probing the numbered device nodes, and opens one by its place in that list. The
 * list is built anew for each call, so an index holds only for the devices present at that moment:
 * after one is unplugged, the same index may mean another camera or none.
 */
#include "platform/video/cameras.h"

#include "base/text.h"

#include <cstdlib>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vek::video {

namespace {

constexpr int DeviceNodes = 64;

struct Camera {
    std::string driver, device;
};

/// A camera often has a second node, which only gives data about its pictures.
bool capturesPictures(const std::string& node) {
    const int descriptor = open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    v4l2_capability about = {};
    // If this fails, the zeroed structure shows no capture bit and the node is passed over.
    ioctl(descriptor, VIDIOC_QUERYCAP, &about);
    close(descriptor);
    // The general capabilities cover the whole device; device_caps, where present, covers this
    // node alone, which tells the picture node from its companion.
    return (about.capabilities & V4L2_CAP_DEVICE_CAPS ? about.device_caps : about.capabilities) &
           V4L2_CAP_VIDEO_CAPTURE;
}

std::vector<Camera> listCameras() {
    if (const char* graph = std::getenv("VEK_TEST_CAMERA")) return {{"lavfi", graph}};
    std::vector<Camera> cameras;
    for (int number = 0; number < DeviceNodes; ++number)
        if (const std::string node = format("/dev/video%d", number); capturesPictures(node))
            cameras.push_back({"v4l2", node});
    return cameras;
}

} // namespace

int countCameras() {
    return int(listCameras().size());
}

std::unique_ptr<PictureTrack> openCamera(int index, FrameSink& sink) {
    const std::vector<Camera> cameras = listCameras();
    if (index < 0 || index >= std::ssize(cameras) || !codecs()) return nullptr;
    std::unique_ptr<PictureDecoder> pictures = codecs()->openCamera(cameras[index].driver, cameras[index].device);
    return pictures ? std::make_unique<PictureTrack>(std::move(pictures), nullptr, sink) : nullptr;
}

} // namespace vek::video
