// Small picture, sound and film files, made on the spot.
#pragma once

#include "base/bytes.h"
#include "base/colour.h"
#include "base/vector.h"

#include <string>

namespace vek::test {

/// The values one after the other, as they lie in memory.
std::string packed(const auto&... values) {
    return (std::string(asText(bytesOf(std::span(&values, 1)))) + ...);
}

struct WavFormat {
    uint16_t channels = 1;
    uint32_t rate = 44'100;
    uint16_t bits = 16;
    uint16_t tag = 1;

    /// The contents of a "fmt " chunk.
    std::string record() const;
};

std::string riffChunk(std::string_view id, std::string_view contents);
std::string riffWave(std::string_view chunks);
std::string wavFile(const std::vector<int16_t>& samples, WavFormat format = {});

/// What the ffmpeg program writes for a filter graph. The extension chooses the container.
std::string encoded(const std::string& graph, const std::string& extension, std::vector<std::string> options = {});

/// What ImageMagick's convert writes, given the arguments before the output, which `name` ends. `input`, when given,
/// is the file that an argument ending in "input" names, as "input" or "cmyk:input".
std::string converted(std::vector<std::string> arguments, const std::string& name, const std::string& input = "");

/// A JPEG of cyan, magenta, yellow and black, a byte each in `inks`, stored as CMYK or as YCCK. With Adobe's marker
/// it stores each ink inverted, as Adobe's programs do. Every component has every sample, so that little is lost.
std::string inkJpeg(Size size, const std::string& inks, bool ycck, bool adobe);

std::string bigEndian(uint32_t value);

/// A PNG file of that size, depth and colour type. `rows` has a filter byte in front of each.
std::string png(Size size, char depth, char colourType, const std::string& rows, const std::string& chunks = "",
                char interlace = 0);
/// The chunk with its length and checksum; `typeAndData` begins with the four letters of its type.
std::string pngChunk(const std::string& typeAndData);
/// A PNG file of one colour, without alpha.
std::string solidPng(Size size, Argb rgb);

/// A filter graph for a picture whose quarters are red, green (top), blue and white (bottom).
std::string fourColours(int width, int height);

} // namespace vek::test
