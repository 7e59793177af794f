/*
 * Makes media files as byte strings. PNG and WAV files are put together by hand from chunks that
 * carry their own length, and CMYK pictures go through libjpeg. The rest is left to ffmpeg or
 * convert, run with a temporary folder whose output file is read back before the folder goes.
 */
#include "support/media_files.h"

#include "base/text.h"
#include "support/process.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <zlib.h>

namespace vek::test {

// `packed` copies memory as it lies, so on a little-endian machine the swap puts the highest byte
// first: 1 becomes 00 00 00 01.
std::string bigEndian(uint32_t value) {
    return packed(__builtin_bswap32(value));
}

std::string pngChunk(const std::string& typeAndData) {
    // The length leaves out the four letters of the type, so "IEND" alone has length 0, while the
    // checksum covers them too.
    return bigEndian(typeAndData.size() - 4) + typeAndData +
           bigEndian(crc32(0, asBytes(typeAndData).data(), typeAndData.size()));
}

std::string png(Size size, char depth, char colourType, const std::string& rows, const std::string& chunks,
                char interlace) {
    Bytes deflated(compressBound(rows.size()));
    // Going in, this is the room in the buffer; coming out, the bytes that `compress` wrote, and
    // only those go into the file.
    uLongf length = deflated.size();
    compress(deflated.data(), &length, asBytes(rows).data(), rows.size());
    const std::string header =
        bigEndian(size.width) + bigEndian(size.height) + depth + colourType + std::string(2, '\0') + interlace;
    return "\x89PNG\r\n\x1A\n" + pngChunk("IHDR" + header) + chunks +
           pngChunk("IDAT" + std::string(asText(deflated).substr(0, length))) + pngChunk("IEND");
}

std::string solidPng(Size size, Argb rgb) {
    const char pixel[] = {char(rgb >> 16), char(rgb >> 8), char(rgb)};
    std::string row(1, '\0');
    for (int x = 0; x < size.width; ++x) row.append(pixel, 3);
    std::string rows;
    for (int y = 0; y < size.height; ++y) rows += row;
    return png(size, 8, 2, rows);
}

std::string WavFormat::record() const {
    // Two channels of 16 bits make 4 bytes. The type matters, as `packed` writes each value in its
    // own width and this field takes two bytes.
    const uint16_t frameSize = channels * bits / 8;
    return packed(tag, channels, rate, rate * frameSize, frameSize, bits);
}

std::string riffChunk(std::string_view id, std::string_view contents) {
    // Odd contents get a zero byte that the size leaves out: three bytes give size 3 and 12 bytes
    // in all.
    return std::string(id) + packed(uint32_t(contents.size())) + std::string(contents) +
           std::string(contents.size() % 2, '\0');
}

std::string riffWave(std::string_view chunks) {
    return riffChunk("RIFF", "WAVE" + std::string(chunks));
}

std::string wavFile(const std::vector<int16_t>& samples, WavFormat format) {
    return riffWave(riffChunk("fmt ", format.record()) + riffChunk("data", asText(bytesOf(samples))));
}

std::string encoded(const std::string& graph, const std::string& extension, std::vector<std::string> options) {
    const TemporaryFolder folder;
    options.insert(options.begin(), {"ffmpeg", "-loglevel", "error", "-filter_complex", graph});
    options.push_back(folder.path("file." + extension));
    // `succeeded` also wants standard error empty, hence the log level above.
    EXPECT_TRUE(Process(options).finish().succeeded());
    return contentsOf(options.back());
}

std::string converted(std::vector<std::string> arguments, const std::string& name, const std::string& input) {
    const TemporaryFolder folder;
    if (!input.empty()) {
        const std::string path = folder.write("input", input);
        // Only the last five letters give way to the path, so a format prefix such as "cmyk:"
        // stays.
        for (std::string& argument : arguments)
            if (argument.ends_with("input")) argument.replace(argument.size() - 5, 5, path);
    }
    arguments.insert(arguments.begin(), "convert");
    arguments.push_back(folder.path(name));
    EXPECT_TRUE(Process(arguments).finish().succeeded());
    return contentsOf(arguments.back());
}

std::string inkJpeg(Size size, const std::string& inks, bool ycck, bool adobe) {
    std::string samples = inks;
    if (adobe) std::ranges::transform(samples, samples.begin(), [](char ink) { return char(255 - uint8_t(ink)); });
    jpeg_error_mgr errors;
    jpeg_compress_struct encoder = {.err = jpeg_std_error(&errors)};
    jpeg_create_compress(&encoder);
    unsigned char* file = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&encoder, &file, &length);
    encoder.image_width = size.width;
    encoder.image_height = size.height;
    encoder.input_components = 4;
    encoder.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&encoder);
    jpeg_set_colorspace(&encoder, ycck ? JCS_YCCK : JCS_CMYK);
    // `jpeg_set_colorspace` sets the marker and the sampling factors itself, so both are
    // overridden after it.
    encoder.write_Adobe_marker = adobe;
    jpeg_set_quality(&encoder, 100, TRUE);
    for (int component = 0; component < 4; ++component)
        encoder.comp_info[component].h_samp_factor = encoder.comp_info[component].v_samp_factor = 1;
    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < size.height; ++y) {
        JSAMPROW row = reinterpret_cast<JSAMPROW>(&samples[size_t(y) * size.width * 4]);
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    const std::string jpeg(reinterpret_cast<const char*>(file), length);
    // `jpeg_mem_dest` allocated the buffer with malloc and leaves it to the caller.
    std::free(file);
    return jpeg;
}

std::string fourColours(int width, int height) {
    // Red is on where both comparisons agree, at the top left and the bottom right; in the latter,
    // green and blue join it to give white. The stream has no end, so the encoder's options have
    // to limit it.
    return format("nullsrc=size=%dx%d:rate=10,format=gbrp,geq=r='255*eq(lt(X,W/2),lt(Y,H/2))':g='255*gte(X,W/2)':"
                  "b='255*gte(Y,H/2)':interpolation=nearest,loop=-1:1,setpts=N",
                  width, height);
}

} // namespace vek::test
