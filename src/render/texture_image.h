#pragma once

#include "platform/gpu/resources.h"
#include "render/image.h"

namespace vek {

/// A three-channel copy of a texture: the preview of a render texture, and what a capture is written from.
/// It keeps no link to the texture, so a device reset cannot leave it with a stale one.
class TextureImage : public Image {
public:
    /// Black, and waiting for its first copy. Only the 32-bit and the 5-5-5 colour formats get pixels.
    TextureImage(Size size, gpu::Format format);

    /// Takes the texture's size and its largest level, and clears the changed mark.
    /// False when the texture cannot be read; the old pixels stay then.
    bool copyPixels(gpu::Texture& texture);
    /// Keeps the size, and waits for a fresh copy.
    void blacken();
    /// Marks the image as changed, which asks its owner for a fresh copy.
    void uncache() { changed_ = true; }
    bool isChanged() const { return changed_; }

    /// `path` comes from a script. False without pixels, and when the file cannot be written.
    bool writePng(std::string_view path) const;

private:
    bool changed_ = true;
};

} // namespace vek
