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

/// To the library, a file that is cut short is only worth a warning.
void onMessage(j_common_ptr decoder, int) {
    if (decoder->err->msg_code == JWRN_JPEG_EOF) giveUp(decoder);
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
    if (!isSensibleImageSize(decoder.image_width, decoder.image_height)) return false;

    decoder.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&decoder);
    const size_t pitch = size_t(decoder.output_width) * 4;
    pixels.resize(pitch * decoder.output_height);
    while (decoder.output_scanline < decoder.output_height) {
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
