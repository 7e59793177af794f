#pragma once

#include "platform/image/decoded_picture.h"

namespace vek {

constexpr int64_t MaxImagePixels = 8192 * 8192;

/// The most pixels that one byte of each kind of file can hold. Deflate makes at most 1,032 bytes of one, and a pixel
/// of a PNG takes one bit at the least; so does a pixel of a bitmap, which is not compressed. A JPEG spends a bit or
/// more on each block of 8 x 8 pixels of its largest component; a file that claims more pixels is refused all the same.
/// A run of a TGA file repeats one pixel 128 times, in two bytes or more.
constexpr int64_t PngPixelsPerByte = 8 * 1032, BitmapPixelsPerByte = 8, JpegPixelsPerByte = 512, TgaPixelsPerByte = 64;

/// Whether a file may claim this size: more is refused before any memory is taken for it.
constexpr bool isSensibleImageSize(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= gpu::MaxTextureSize && height <= gpu::MaxTextureSize &&
           width * height <= MaxImagePixels;
}

/// A picture of more pixels than this costs more memory, once decoded and uploaded, than a small file should be able to
/// ask for, however well it is compressed: it needs a byte of file for every `LargePicturePixelsPerByte` of them. So a
/// file under a megabyte never takes more than a few hundred megabytes.
constexpr int64_t RoomyImagePixels = 4096 * 4096, LargePicturePixelsPerByte = 16;

/// Whether a file of that many bytes may claim this size.
constexpr bool isSensibleImageSize(int64_t width, int64_t height, size_t fileSize) {
    return isSensibleImageSize(width, height) &&
           (width * height <= RoomyImagePixels || width * height <= LargePicturePixelsPerByte * int64_t(fileSize));
}

/// Whether a file of that many bytes can hold so many pixels. One that claims more would only be filled up with
/// zeros, after a long while.
constexpr bool canHoldPixels(size_t fileSize, int64_t width, int64_t height, int64_t pixelsPerByte) {
    return width * height <= pixelsPerByte * int64_t(fileSize);
}

/// Nothing when a file of that many bytes may claim this size and hold so many pixels; else why not.
std::optional<Refusal> sizeRefusal(int64_t width, int64_t height, size_t fileSize, int64_t pixelsPerByte);

/// Decodes a PNG, JPEG, BMP, TGA or DDS file at its own size. The format is X8R8G8B8 for a file without alpha and
/// A8R8G8B8 for one with it; only DDS files bring other formats, mipmaps and cube faces.
DecodedPicture decodePicture(ByteView file);

} // namespace vek
