#include "media/video_texture.h"

#include "render/render_device.h"
#include "render/texture_set.h"
#include "script/script_host.h"

namespace vek {

bool VideoTexture::canBeMade() {
    return RenderDevice::current() && CurrentState::textureSet();
}

bool VideoTexture::startShowing(std::string_view name) {
    EventGroup* onPre = ScriptHost::main().findGroup("onpre");
    // Other threads have run while the source was being opened.
    if (!onPre || !canBeMade()) return false;
    setName(name);
    // Blank from the start: a picture of zeros as large as the film's would only add to the most that it takes.
    setDeviceTexture(RenderDevice::current()->device().createRenderTexture(renderer_.size(), gpu::Format::X8R8G8B8));
    if (!deviceTexture()) return false;
    setKind(Kind::Video);
    joinCurrentSet();
    CurrentState::setTexture(this);
    onPre->attach(frameEvent_.emplace(*this));
    return true;
}

void VideoTexture::copyFrame() {
    const RenderDevice* device = RenderDevice::current();
    if (device && !device->isDeviceLost() && deviceTexture() && !copyingPaused_) renderer_.copyFrame(*deviceTexture());
}

} // namespace vek
