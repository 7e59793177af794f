/*
 * Keeps one screen copy texture, which it reuses for each request while it lives, and fills it
 * from the back buffer.
 */
#include "render/screen_copy_texture.h"

#include "render/render_device.h"
#include "render/texture_set.h"
#include "script/current_state.h"

namespace vek {
namespace {

Watch<ScreenCopyTexture> instance;

} // namespace

ScreenCopyTexture* ScreenCopyTexture::create(std::string_view name, Size size) {
    if (!CurrentState::textureSet() || !RenderDevice::current()) return nullptr;
    // The Ref keeps a new texture alive through createEmpty, since instance only watches it.
    const Ref<ScreenCopyTexture> texture = instance ? instance.get() : new ScreenCopyTexture;
    instance = texture.get();
    texture->createEmpty(name, size);
    return texture.get();
}

void ScreenCopyTexture::copyBackBuffer() {
    if (instance && instance->deviceTexture())
        RenderDevice::current()->device().copyBackBuffer(*instance->deviceTexture());
}

} // namespace vek
