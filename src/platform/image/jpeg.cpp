#include "platform/image/jpeg.h"

#include "base/scoped.h"
#include "platform/image/picture_file.h"

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace vek {

namespace {

/// Real files have about ten. Each costs a pass over the whole picture, however few bytes it takes.
constexpr int MaxScans = 100;

[[noreturn]] void giveUp(j_common_ptr decoder) {
    std::longjmp(*static_cast<std::jmp_buf*>(decoder->client_data), 1);
}

/// To the library, a file that is cut short is only worth a warning, and so are scans that end before their last
/// block: it makes up the rest of the picture.
void onMessage(j_common_ptr decoder, int) {
    const int code = decoder->err->msg_code;
    if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) giveUp(decoder);
}

void onProgress(j_common_ptr decoder) {
    if (reinterpret_cast<j_decompress_ptr>(decoder)->input_scan_number > MaxScans) giveUp(decoder);
}

/// Why the file was not decoded: its size, or what made the library give up.
Refusal refusalOf(const jpeg_decompress_struct& decoder, size_t fileSize) {
    const bool hasSize = decoder.image_width > 0 && decoder.image_height > 0;
    if (std::optional<Refusal> tooLarge =
            hasSize ? sizeRefusal(decoder.image_width, decoder.image_height, fileSize, JpegPixelsPerByte)
                    : std::nullopt)
        return *tooLarge;
    switch (decoder.err->msg_code) {
    case JERR_BAD_PRECISION: return unreadable("a JPEG of more than 8 bits a sample");
    case JERR_SOF_UNSUPPORTED: return unreadable("a lossless or hierarchical JPEG");
    case JERR_CONVERSION_NOTIMPL:
    case JERR_BAD_J_COLORSPACE: return unreadable("a JPEG of an unknown colour space");
    default: return damaged();
    }
}

bool isInk(J_COLOR_SPACE space) {
    return space == JCS_CMYK || space == JCS_YCCK;
}

/// From cyan, magenta, yellow and black to blue, green, red and alpha, in place. Files with Adobe's marker store each
/// ink inverted, as Adobe's programs write them; the others store the ink itself.
void inkToColour(std::span<uint8_t> row, bool inverted) {
    for (size_t i = 0; i < row.size(); i += 4) {
        const auto clear = [&](int ink) { return inverted ? row[i + ink] : 255 - row[i + ink]; };
        const int black = clear(3), cyan = clear(0), magenta = clear(1), yellow = clear(2);
        row[i] = uint8_t((yellow * black + 127) / 255);
        row[i + 1] = uint8_t((magenta * black + 127) / 255);
        row[i + 2] = uint8_t((cyan * black + 127) / 255);
        row[i + 3] = 255;
    }
}

/// An error jumps back into this function, so nothing here may need a destructor.
bool decompress(jpeg_decompress_struct& decoder, ByteView file, Bytes& pixels) {
    std::jmp_buf failure;
    decoder.client_data = &failure;
    if (setjmp(failure)) return false;

    jpeg_progress_mgr progress = {.progress_monitor = onProgress};
    jpeg_create_decompress(&decoder);
    decoder.progress = &progress;
    jpeg_mem_src(&decoder, file.data(), file.size());
    jpeg_read_header(&decoder, TRUE);
    const int64_t width = decoder.image_width, height = decoder.image_height;
    if (!isSensibleImageSize(width, height, file.size()) ||
        !canHoldPixels(file.size(), width, height, JpegPixelsPerByte))
        return false;

    // The library turns YCCK into CMYK, but neither into colour.
    const bool ink = isInk(decoder.jpeg_color_space);
    decoder.out_color_space = ink ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&decoder);
    const size_t pitch = size_t(decoder.output_width) * 4;
    // Taken row by row, so that a file whose scans end early stops before it fills the whole picture.
    pixels.reserve(pitch * decoder.output_height);
    while (decoder.output_scanline < decoder.output_height) {
        pixels.resize(pixels.size() + pitch);
        JSAMPROW row = &pixels[decoder.output_scanline * pitch];
        jpeg_read_scanlines(&decoder, &row, 1);
        if (ink) inkToColour({row, pitch}, decoder.saw_Adobe_marker);
    }
    return true;
}

} // namespace

DecodedPicture decodeJpeg(ByteView file) {
    jpeg_error_mgr errors;
    jpeg_decompress_struct decoder = {.err = jpeg_std_error(&errors)};
    errors.error_exit = giveUp;
    errors.emit_message = onMessage;
    const ScopeExit destroy([&] { jpeg_destroy_decompress(&decoder); });

    Bytes pixels;
    if (!decompress(decoder, file, pixels)) return refusalOf(decoder, file.size());
    return gpu::Picture::flat(gpu::Format::X8R8G8B8, {int(decoder.output_width), int(decoder.output_height)},
                              std::move(pixels));
}

} // namespace vek
