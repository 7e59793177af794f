/*
 * Turns PNG bytes in memory into rows of pixels, and rows of red, green and blue back into PNG
 * bytes, through libpng. Both ways of reading go through `read`, which owns libpng's structures,
 * and then `readRows`, which checks the claimed size against the data before it makes room for the
 * pixels. On an error libpng calls `giveUp`, which jumps back to the `setjmp` in `readRows` or
 * `writeRows`. What owns memory therefore lives in their callers, where the jump cannot skip a
 * destructor.
 */
#include "platform/image/png_file.h"

#include "base/scoped.h"
#include "platform/image/picture_file.h"
#include "platform/image/png_data.h"

#include <algorithm>
#include <png.h>

namespace vek {

namespace {

enum class Layout { AsStored, Bgra };

// libpng's error handler must not return. The 1 is what `setjmp` gives the second time, which
// sends the function that called it to its failure branch.
[[noreturn]] void giveUp(png_structp png, const char*) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, const char*) {}

void takeBytes(png_structp png, uint8_t* destination, size_t size) {
    // libpng keeps a pointer to the caller's view, so shortening the view here is what remembers
    // the place in the file.
    ByteView& rest = *static_cast<ByteView*>(png_get_io_ptr(png));
    if (size > rest.size()) png_error(png, "cut short");
    std::copy_n(rest.begin(), size, destination);
    rest = rest.subspan(size);
}

void appendBytes(png_structp png, uint8_t* data, size_t size) {
    Bytes& file = *static_cast<Bytes*>(png_get_io_ptr(png));
    file.insert(file.end(), data, data + size);
}

/// Whether the file's data holds every pixel that its header claims, as stored, before the rows are made for them.
bool holdsAllPixels(png_structp png, png_infop info, ByteView file) {
    const int64_t width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const int64_t bits = png_get_bit_depth(png, info) * png_get_channels(png, info);
    // The size is checked first, which also keeps the last product small. That product leaves out
    // the filter byte of each row, so it is a lower bound: 10 x 10 pixels of 24 bits ask for 300
    // bytes, though their rows inflate to 310.
    return isSensibleImageSize(width, height, file.size()) &&
           canHoldPixels(file.size(), width, height, PngPixelsPerByte) && holdsPngData(file, width * height * bits / 8);
}

void setLayout(png_structp png, Layout layout) {
    png_set_expand(png);
    png_set_strip_16(png);
    if (layout == Layout::AsStored) return;
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    // Only pixels without alpha get the filler, so every pixel comes out as four bytes. Grey must
    // have become three channels for that.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
}

// An error jumps back into these two functions, so nothing in them may need a destructor.

bool readRows(png_structp png, png_infop info, ByteView file, Layout layout, Raster& raster, bool& hasAlpha) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    if (!holdsAllPixels(png, info, file)) return false;
    raster.size = {int(png_get_image_width(png, info)), int(png_get_image_height(png, info))};

    setLayout(png, layout);
    // Each pass fills in the rows of the one buffer, which is all the memory that an interlaced file takes.
    const int passes = png_set_interlace_handling(png);
    // From here on libpng describes the rows as they will be delivered. In `Bgra`, a row of 100
    // pixels stored as RGB has 400 bytes, not 300, and the buffer is sized by that.
    png_read_update_info(png, info);
    raster.channels = png_get_channels(png, info);
    // A transparent colour has become alpha by now and counts; the filler does not.
    hasAlpha = png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA;
    const size_t pitch = png_get_rowbytes(png, info);
    raster.pixels.resize(pitch * raster.size.height);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < raster.size.height; ++y) png_read_row(png, &raster.pixels[y * pitch], nullptr);
    return true;
}

bool writeRows(png_structp png, png_infop info, Size size, ByteView rgb) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, size.width, size.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // `rgb` must hold width x height x 3 bytes. The cast comes first so that the offset is not
    // computed in `int`.
    for (int y = 0; y < size.height; ++y) png_write_row(png, &rgb[size_t(y) * size.width * 3]);
    png_write_end(png, info);
    return true;
}

/// Nothing once the raster holds the pixels; else why not.
std::optional<Refusal> read(ByteView file, Layout layout, Raster& raster, bool& hasAlpha) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignoreWarning);
    png_infop info = png_create_info_struct(png);
    const ScopeExit destroy([&] { png_destroy_read_struct(&png, &info, nullptr); });
    ByteView rest = file;
    png_set_read_fn(png, &rest, takeBytes);
    // One check serves for both structures, since there is no `info` without a `png`.
    if (!info) return damaged();
    if (readRows(png, info, file, layout, raster, hasAlpha)) return std::nullopt;
    // A header that was read may claim too much; anything else is damage.
    const int64_t width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // A header of 8192 x 8192 in a file of 1,024 bytes is refused for its size: it is above
    // `RoomyImagePixels`, and the file allows only 16,384 pixels. Where the size is acceptable,
    // the data was at fault.
    if (width > 0 && height > 0) return sizeRefusal(width, height, file.size(), PngPixelsPerByte).value_or(damaged());
    return damaged();
}

} // namespace

std::optional<Raster> readPng(ByteView file) {
    Raster raster;
    bool hasAlpha;
    // A value from `read` is a refusal, so it means failure here.
    if (read(file, Layout::AsStored, raster, hasAlpha)) return std::nullopt;
    return raster;
}

DecodedPicture decodePng(ByteView file) {
    Raster raster;
    bool hasAlpha;
    if (std::optional<Refusal> refusal = read(file, Layout::Bgra, raster, hasAlpha)) return *refusal;
    return gpu::Picture::flat(hasAlpha ? gpu::Format::A8R8G8B8 : gpu::Format::X8R8G8B8, raster.size,
                              std::move(raster.pixels));
}

std::optional<Bytes> encodePng(Size size, ByteView rgb) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignoreWarning);
    png_infop info = png_create_info_struct(png);
    const ScopeExit destroy([&] { png_destroy_write_struct(&png, &info); });
    Bytes file;
    // The empty flush function keeps libpng from using its own, which would take the pointer to
    // `file` for a C stream.
    png_set_write_fn(png, &file, appendBytes, [](png_structp) {});
    if (!info || !writeRows(png, info, size, rgb)) return std::nullopt;
    return file;
}

} // namespace vek
