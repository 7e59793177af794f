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

    decoder.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&decoder);
    const size_t pitch = size_t(decoder.output_width) * 4;
    // Taken row by row, so that a file whose scans end early stops before it fills the whole picture.
    pixels.reserve(pitch * decoder.output_height);
    while (decoder.output_scanline < decoder.output_height) {
        pixels.resize(pixels.size() + pitch);
        JSAMPROW row = &pixels[decoder.output_scanline * pitch];
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    return true;
}

} // namespace

std::optional<gpu::Picture> decodeJpeg(ByteView file) {
    jpeg_error_mgr errors;
    jpeg_decompress_struct decoder = {.err = jpeg_std_error(&errors)};
    errors.error_exit = giveUp;
    errors.emit_message = onMessage;
    const ScopeExit destroy([&] { jpeg_destroy_decompress(&decoder); });

    Bytes pixels;
    if (!decompress(decoder, file, pixels)) return std::nullopt;
    return gpu::Picture::flat(gpu::Format::X8R8G8B8, {int(decoder.output_width), int(decoder.output_height)},
                              std::move(pixels));
}

} // namespace vek
