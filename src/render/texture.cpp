#include "render/texture.h"

#include "base/file.h"
#include "base/number.h"
#include "platform/files.h"
#include "platform/image/picture_file.h"
#include "render/material.h"
#include "render/render_device.h"
#include "render/texture_set.h"
#include "script/current_state.h"

namespace vek {
namespace {

constexpr size_t BytesPerPixel = 4;

/// The slopes of the first channel, which wraps around at the edges. Slopes too steep for a byte wrap too.
gpu::Picture slopesOf(ByteView pixels, Size size, float scale) {
    const auto height = [&](int x, int y) -> int {
        const size_t row = (y + size.height) % size.height, column = (x + size.width) % size.width;
        return pixels[(row * size.width + column) * BytesPerPixel];
    };
    const auto slope = [&](int before, int after) { return uint8_t(truncateToInt(scale * float(before - after))); };

    Bytes slopes(pixels.size(), 255);
    uint8_t* out = slopes.data();
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x, out += BytesPerPixel) {
            out[0] = slope(height(x - 1, y), height(x + 1, y));
            out[1] = slope(height(x, y - 1), height(x, y + 1));
        }
    }
    return gpu::Picture::flat(gpu::Format::V8U8, size, std::move(slopes));
}

std::unique_ptr<gpu::Texture> upload(const gpu::Picture& picture) {
    RenderDevice* renderer = RenderDevice::current();
    return renderer ? renderer->device().createTexture(picture) : nullptr;
}

Texture::Kind kindOf(const gpu::Picture& picture) {
    if (gpu::isBump(picture.format)) return Texture::Kind::Bump;
    return picture.isCube() ? Texture::Kind::Cube : Texture::Kind::Plain;
}

} // namespace

bool Texture::loadFile(std::string_view name) {
    return loadFromMemory(name, readFile(resolvePath(name)).value_or(Bytes{}));
}

bool Texture::loadFromMemory(std::string_view name, ByteView imageFile) {
    setName(name);
    // The decoded picture is gone before the mipmaps are made, which is when the most memory is taken.
    if (!createFrom(decodePicture(imageFile))) return false;
    deviceTexture_->generateMipmaps();
    return true;
}

bool Texture::createFrom(const DecodedPicture& picture) {
    refusal_ = picture ? "" : picture.refusal().text();
    if (!picture || create(*picture)) return bool(picture);
    refusal_ = RenderDevice::current() ? "the graphics device cannot hold it" : "loaded before the window was made";
    return false;
}

bool Texture::createEmpty(std::string_view name, Size size, gpu::Format format) {
    setName(name);
    RenderDevice* renderer = RenderDevice::current();
    if (!renderer || !isSensibleImageSize(size.width, size.height)) return false;
    // Blank on the device: a picture of zeros as large as the texture would only add to the most that it takes.
    setDeviceTexture(renderer->device().createRenderTexture(size, format));
    if (!deviceTexture_) return false;
    kind_ = Kind::Plain;
    joinCurrentSet();
    return true;
}

bool Texture::create(const gpu::Picture& picture) {
    setDeviceTexture(upload(picture));
    if (!deviceTexture_) return false;
    kind_ = kindOf(picture);
    joinCurrentSet();
    return true;
}

void Texture::setDeviceTexture(std::unique_ptr<gpu::Texture> texture) {
    // The material applied last may have bound the one that goes.
    if (deviceTexture_) lastAppliedMaterial = {};
    deviceTexture_ = std::move(texture);
    bumpTexture_.reset();
}

void Texture::joinCurrentSet() {
    if (TextureSet* set = CurrentState::textureSet()) set->addTexture(*this);
}

gpu::Texture* Texture::bumpTexture() const {
    return deviceTexture_ && gpu::isBump(deviceTexture_->format()) ? deviceTexture_.get() : bumpTexture_.get();
}

void Texture::makeBumpMap(bool force, float scale) {
    if (!deviceTexture_ || (bumpTexture() && !force)) return;
    const gpu::Format format = deviceTexture_->format();
    kind_ = gpu::isCompressed(format) ? Kind::None : Kind::Bump;
    if (gpu::isBump(format) || gpu::isCompressed(format)) return;

    const Bytes pixels = deviceTexture_->read();
    bumpTexture_ = pixels.empty() ? nullptr : upload(slopesOf(pixels, deviceTexture_->size(), scale));
}

} // namespace vek
