/*
 * Pairs a device texture with a depth buffer, and makes both again from the stored size and format
 * after a loss. The begin and end of RenderTarget lead to enter and finish here. Finishing updates
 * the preview first and then draws into the chained target, whose own end may carry the chain
 * further.
 */
#include "render/render_texture.h"

#include "base/clock.h"
#include "platform/image/picture_file.h"
#include "render/draw_2d.h"
#include "render/material.h"
#include "render/render_device.h"
#include "render/texture_image.h"
#include "script/current_state.h"

namespace vek {

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() = default;

void RenderTexture::create(std::string_view name, Size size, gpu::Format format) {
    createUnlisted(name, size, format);
    CurrentState::setTexture(this);
    joinCurrentSet();
}

void RenderTexture::createUnlisted(std::string_view name, Size size, gpu::Format format) {
    setName(name);
    size_ = size;
    format_ = format;
    // Creation shares the path of a reset, so size_ and format_ must be stored by now.
    onDeviceReset();
}

void RenderTexture::onDeviceLost() {
    setDeviceTexture(nullptr);
    depth_.reset();
    if (preview_) preview_->blacken();
}

void RenderTexture::onDeviceReset() {
    // Dropping the old objects first means that an early return below leaves no device texture,
    // and so a target that cannot be begun.
    onDeviceLost();
    RenderDevice* renderer = RenderDevice::current();
    if (!renderer || !isSensibleImageSize(size_.width, size_.height)) return;
    setDeviceTexture(renderer->device().createRenderTexture(size_, format_));
    if (deviceTexture()) createAttachments(renderer->device());
}

void RenderTexture::createAttachments(gpu::Device& device) {
    depth_ = device.createDepthBuffer(size_);
}

void RenderTexture::enter(RenderDevice& renderer) {
    renderer.device().setRenderTarget(deviceTexture(), depth_.get());
}

void RenderTexture::finish(bool readBack) {
    if (readBack && preview_ && preview_->isChanged() && !copyTo(*preview_)) readBackFailed = true;
    runChain();
}

void RenderTexture::chainTo(RenderTexture* target, Material* material) {
    chainedTarget_ = target;
    chainMaterial_ = material;
}

void RenderTexture::runChain() {
    if (!chainedTarget_ || !chainMaterial_ || !chainedTargetsOn || chainTime_ == frameClock.time) return;
    // Stamped before drawing, because ending the chained target runs its chain in turn. With A
    // chained to B and B to A, A draws B, B draws A, and A's second end finds its stamp equal to
    // the clock and stops.
    chainTime_ = frameClock.time;
    if (!chainedTarget_->beginNoClear()) return;
    drawFullScreenQuad(*chainMaterial_);
    chainedTarget_->end(true);
}

void RenderTexture::openPreview() {
    if (!preview_) preview_ = std::make_unique<TextureImage>(deviceTexture() ? size_ : Size{}, format_);
}

bool RenderTexture::savePng(std::string_view path) const {
    TextureImage image({}, format_);
    return copyTo(image) && image.writePng(path);
}

bool RenderTexture::copyTo(TextureImage& image) const {
    return deviceTexture() && image.copyPixels(*deviceTexture());
}

} // namespace vek
