#pragma once

#include "base/object.h"
#include "platform/gpu/resources.h"

#include <memory>

namespace vek {

class DecodedPicture;

/// Something to draw with. Make one with `makeRef`; once created or loaded it has joined the current texture set, if
/// there is one. Without a render device every creation fails.
class Texture : public NumberedObject, public RefCounted, public NamedObject {
public:
    enum class Kind { None = 0, Plain = 1, Cube = 2, Bump = 4, Video = 8 };

    /// `name` is a script's path.
    bool loadFile(std::string_view name);
    bool loadFromMemory(std::string_view name, ByteView imageFile);
    /// Why the last load gave no texture, in words for whoever made the file; empty after one that worked.
    const std::string& refusal() const { return refusal_; }
    /// One level of zeros, made on the device; not of a bump format.
    bool createEmpty(std::string_view name, Size size, gpu::Format format = gpu::Format::A8R8G8B8);

    virtual void onDeviceLost() {}
    virtual void onDeviceReset() {}

    /// Derives the bump texture from the slopes of the blue channel. One that exists is kept unless forced.
    void makeBumpMap(bool force, float scale);

    Kind kind() const { return kind_; }
    /// Null until created.
    gpu::Texture* deviceTexture() const { return deviceTexture_.get(); }
    /// The device texture itself where that holds offsets already; else null until `makeBumpMap`.
    gpu::Texture* bumpTexture() const;

protected:
    void setKind(Kind kind) { kind_ = kind; }
    /// Null releases the device textures.
    void setDeviceTexture(std::unique_ptr<gpu::Texture> texture);
    void joinCurrentSet();

private:
    bool create(const gpu::Picture& picture);
    bool createFrom(const DecodedPicture& picture);

    std::unique_ptr<gpu::Texture> deviceTexture_;
    std::unique_ptr<gpu::Texture> bumpTexture_;
    Kind kind_ = Kind::Plain;
    std::string refusal_;
};

} // namespace vek
