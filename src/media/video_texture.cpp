/*
 * Ties a frame source to the script's "onpre" group. Once the source has given the renderer its
 * size, the texture is created and made current, and an attached event then copies the newest
 * frame at each firing.
 */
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
    if (!onPre || !canBeMade() || !createEmpty(name, renderer_.size(), gpu::Format::X8R8G8B8)) return false;
    setKind(Kind::Video);
    CurrentState::setTexture(this);
    onPre->attach(frameEvent_.emplace(*this));
    return true;
}

void VideoTexture::copyFrame() {
    const RenderDevice* device = RenderDevice::current();
    // A frame skipped here stays in the renderer until a newer one replaces it.
    if (device && !device->isDeviceLost() && deviceTexture() && !copyingPaused_) renderer_.copyFrame(*deviceTexture());
}

} // namespace vek
