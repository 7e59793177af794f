/*
 * Feeds picture files to decodePicture() and compares its format, size and pixels, or the reason
 * for its refusal. The files come from outside converters or are put together here byte by byte,
 * which allows headers that promise more than the file holds. Decoded pixels lie in `faces`, by
 * face and then by mipmap level, four bytes each in the order blue, green, red, alpha. Two tests
 * also watch the peak memory of the process around the decoding, so whatever they need for it is
 * made beforehand.
 */
#include "platform/image/picture_file.h"

#include "base/colour.h"
#include "support/media_files.h"

#include <array>
#include <cstring>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace vek::test {
namespace {

using gpu::Format;
using namespace std::string_literals;

// `index` counts pixels row by row from the top left. The bytes are copied because they need not
// be aligned for an Argb.
Argb pixel(const Bytes& level, size_t index) {
    Argb colour;
    std::memcpy(&colour, &level.at(index * sizeof colour), sizeof colour);
    return colour;
}

// The parts of a DDS header that the tests vary. `flags`, `code`, `bits` and `masks` describe the
// pixels, `levels` is the number of mipmaps, and `shape` marks cubes and volumes.
struct Dds {
    uint32_t width = 1, height = 1;
    uint32_t flags = 0, code = 0, bits = 0;
    std::array<uint32_t, 4> masks = {};
    uint32_t levels = 0, shape = 0;

    // Height goes before width. After the four letters the header has 28 + 44 + 32 + 20 = 124
    // bytes, as its first number says, so a field added here has to take the place of a zero.
    std::string with(const std::string& data) const {
        return "DDS " + packed(124, 0x1007, height, width, 0, 0, levels) + std::string(44, '\0') +
               packed(32, flags, code, bits, masks, 0x1000, shape, 0, 0, 0) + data;
    }
};

// The value of a compressed Format is itself the code that the file carries. By default the
// picture is the top row of one 4 x 4 block, which gives four pixels to compare.
Dds dxt(Format format, uint32_t width = 4, uint32_t height = 1) {
    return {width, height, 0x4, uint32_t(format)};
}

const Dds Opaque24 = {1, 1, 0x40, 0, 24, {0xFF0000, 0xFF00, 0xFF}};

TEST(PictureFile, DecodesEveryFormatUprightAndRefusesHalfAFile) {
    const struct {
        const char *extension, *pixels;
        Format format;
    } cases[] = {
        {"png", "rgb24", Format::X8R8G8B8},    {"png", "rgba64be", Format::A8R8G8B8},
        {"bmp", "bgr24", Format::X8R8G8B8},    {"bmp", "bgra", Format::X8R8G8B8},
        {"tga", "bgr24", Format::X8R8G8B8},    {"tga", "bgra", Format::A8R8G8B8},
        {"jpg", "yuvj444p", Format::X8R8G8B8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + " " + c.pixels);
        // 31 pixels of three bytes make 93 bytes, which a BMP pads to 96, so a decoder that forgot
        // the padding would slant the picture.
        const std::string file = encoded(fourColours(31, 18), c.extension, {"-frames", "1", "-pix_fmt", c.pixels});
        const auto picture = decodePicture(asBytes(file));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->format, c.format);
        ASSERT_EQ(picture->size, (Size{31, 18}));
        // The four corners differ, so a picture that is upside down or mirrored fails.
        const std::pair<size_t, Argb> corners[] = {
            {0, 0xFFFF0000}, {30, 0xFF00FF00}, {31 * 17, 0xFF0000FF}, {31 * 18 - 1, 0xFFFFFFFF}};
        for (const auto& [index, colour] : corners)
            EXPECT_EQ(pixel(picture->faces[0][0], index) & 0xF0F0F0F0, colour & 0xF0F0F0F0) << index;
        // The first half still has a sound header, so it is the missing pixels that have to be
        // noticed.
        EXPECT_FALSE(decodePicture(asBytes(file).first(file.size() / 2)));
    }
}

TEST(PictureFile, DecodesTheKindsOfDds) {
    // From red to blue, and pixels that use the four colours in turn.
    const std::string colours = packed(uint16_t(0xF800), uint16_t(0x001F), 0b11'10'01'00);
    // For Dxt1 the order of the two end colours picks the mode. With the larger first, colours 2
    // and 3 are mixed by thirds, 0xAA0055 and 0x5500AA; the other way round, colour 2 is the
    // middle, 0x800080, and colour 3 is transparent. Dxt3 has four bits of alpha a pixel, lowest
    // first: 0x0F81 gives 0x11, 0x88, 0xFF and 0.
    const struct {
        std::string file;
        Format format;
        // Narrow channels are widened to eight bits: a blue of 16 out of 31 becomes 0x84. Dxt5
        // alpha mixes its two ends by sevenths if the first is larger: 0x70 and 0 give 0x60 for
        // index 2 and 0x10 for index 7. Otherwise it mixes by fifths, and indices 6 and 7 mean 0
        // and 0xFF, as in the Dxt4 case.
        std::vector<Argb> pixels;
    } cases[] = {
        {Opaque24.with("\x01\x02\x03"), Format::X8R8G8B8, {0xFF030201}},
        {Dds{1, 1, 0x41, 0, 32, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}}.with("\x01\x02\x03\x04"),
         Format::A8R8G8B8,
         {0x04010203}},
        {Dds{1, 1, 0x40, 0, 16, {0xF800, 0x7E0, 0x1F}}.with("\x10\xF8"), Format::R5G6B5, {0xFFFF0084}},
        {Dds{1, 1, 0x41, 0, 16, {0xF00, 0xF0, 0xF, 0xF000}}.with("\x21\x43"), Format::A8R8G8B8, {0x44332211}},
        {Dds{1, 1, 0x20000, 0, 8, {0xFF}}.with("\x70"), Format::X8R8G8B8, {0xFF707070}},
        {Dds{1, 1, 0x80000, 0, 16, {0xFF, 0xFF00}}.with("\x7F\x81"), Format::V8U8, {0xFFFF817F}},
        {dxt(Format::Dxt1).with(colours), Format::Dxt1, {0xFFFF0000, 0xFF0000FF, 0xFFAA0055, 0xFF5500AA}},
        {dxt(Format::Dxt1).with(packed(uint16_t(0x001F), uint16_t(0xF800), 0b11'10'01'00)),
         Format::Dxt1,
         {0xFF0000FF, 0xFFFF0000, 0xFF800080, 0}},
        {dxt(Format::Dxt3).with(packed(0x0F81, 0) + colours),
         Format::Dxt3,
         {0x11FF0000, 0x880000FF, 0xFFAA0055, 0x005500AA}},
        {dxt(Format::Dxt5).with(packed(0b111'010'001'000 << 16 | 0x0070, 0) + colours),
         Format::Dxt5,
         {0x70FF0000, 0x000000FF, 0x60AA0055, 0x105500AA}},
        {dxt(Format::Dxt4).with(packed(0b111'110'010'001 << 16 | 0x5000, 0) + colours),
         Format::Dxt4,
         {0x50FF0000, 0x100000FF, 0x00AA0055, 0xFF5500AA}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto picture = decodePicture(asBytes(c.file));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->format, c.format);
        EXPECT_EQ(asText(picture->faces[0][0]), asText(bytesOf(c.pixels)));
    }
}

TEST(PictureFile, ACubeHoldsEachFaceWithItsMipmaps) {
    std::string faces;
    // A face is followed by its own mipmap before the next face starts: four bytes of the face's
    // number, then one of 100 plus the number. Face 5 ends with 105, or 0x69.
    for (char face = 0; face < 6; ++face) faces += std::string(4, face) + char(100 + face);
    const auto cube = decodePicture(asBytes(Dds{2, 2, 0x20000, 0, 8, {0xFF}, 2, 0xFE00}.with(faces)));
    ASSERT_TRUE(cube && cube->isCube());
    EXPECT_EQ(pixel(cube->faces[5].at(0), 3), 0xFF050505);
    EXPECT_EQ(pixel(cube->faces[5].at(1), 0), 0xFF696969);
}

TEST(PictureFile, RefusesAbsurdAndIncompleteFiles) {
    // A header of 18 bytes and one packet, which repeats a single pixel 128 times.
    const auto runLengthTga = [](uint16_t width, uint16_t height) {
        return packed(0x0A0000, 0, 0, width, height, uint16_t(24)) + "\xFF\x01\x02\x03";
    };
    // 16 x 8 is just the 128 pixels of the packet. That this loads shows the header to be sound,
    // so 16 x 9 below differs by its missing row alone.
    ASSERT_TRUE(decodePicture(asBytes(runLengthTga(16, 8))));
    // Some sizes here are traps for arithmetic: 2^30 x 2^30 pixels overflow 32 bits. A Dxt5 block
    // takes 16 bytes, and the file has 8. The last file sets fewer face bits than the 0xFE00 of
    // the whole cube above.
    const std::string files[] = {
        "",
        "not a picture",
        runLengthTga(65'535, 65'535),
        runLengthTga(16, 9),
        dxt(Format::Dxt1, 1 << 30, 1 << 30).with("12345678"),
        dxt(Format::Dxt1, 0, 4).with("12345678"),
        dxt(Format::Dxt5, 4, 4).with("12345678"),
        dxt(Format(0x30315844)).with(std::string(64, 'x')),
        Dds{1, 1, 0x40, 0, 0, {0xFF}}.with("1234"),
        Dds{1, 1, 0x40, 0, 8, {0xFF}, 0, 0x600}.with("123456"),
    };
    for (const std::string& file : files) EXPECT_FALSE(decodePicture(asBytes(file))) << &file - files;
}

/// A BMP file of two columns whose info header is `headerLength` bytes long. Its masks lie in the header, or after
/// one of 40 bytes.
struct Bitmap {
    uint32_t headerLength = 40;
    int32_t height = 2;
    uint16_t bits = 24;
    uint32_t coding = 0;
    // Used by the headers and codings that file() gives room for masks, and otherwise ignored.
    std::array<uint32_t, 4> masks = {};
    std::string palette, rows;

    std::string file() const {
        constexpr int32_t Width = 2;
        // The header of 12 bytes holds its width and height in 16 bits and has no field for a
        // coding.
        std::string info = headerLength == 12
                               ? packed(headerLength, uint16_t(Width), uint16_t(height), uint16_t(1), bits)
                               : packed(headerLength, Width, height, uint16_t(1), bits, coding, std::array<int, 5>{});
        // The order of the conditions matters: a header of 64 bytes has no masks whatever its
        // coding, and four masks are considered before three. A header of 40 bytes with coding 3
        // grows to 52 this way.
        const size_t maskCount = headerLength == 64                  ? 0
                                 : coding == 6 || headerLength >= 56 ? 4
                                 : coding == 3 || headerLength == 52 ? 3
                                                                     : 0;
        info += asText(bytesOf(masks)).substr(0, maskCount * 4);
        // Fills up longer headers with zeros. The larger of the two sizes is taken so that masks
        // after a header of 40 bytes are not cut off.
        info.resize(std::max<size_t>(info.size(), headerLength), '\0');
        // The pixels start after the 14 bytes of the file header, the info header with its masks,
        // and the palette.
        const uint32_t start = uint32_t(14 + info.size() + palette.size());
        return "BM" + packed(uint32_t(start + rows.size()), 0, start) + info + palette + rows;
    }
};

TEST(PictureFile, ReadsBitmapsOfEveryHeader) {
    // Red and green in the bottom row, which comes first, then blue and white.
    const std::vector<Argb> blueWhiteRedGreen = {0xFF0000FF, 0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00};
    const std::array<uint32_t, 4> masks565 = {0xF800, 0x7E0, 0x1F};
    const std::string pixels565 = packed(uint16_t(0xF800), uint16_t(0x7E0), uint16_t(0x1F), uint16_t(0xFFFF));
    // Rows are padded to four bytes: two pixels of 24 bits take 8, two of 8 bits take 4. Palette
    // entries have three bytes after the header of 12 bytes and four after the longer one. A
    // negative height puts the top row first, so the bits 10 and 01 read as white, black, then
    // black, white.
    const struct {
        Bitmap bitmap;
        Format format;
        std::vector<Argb> pixels;
    } cases[] = {
        {{52, 2, 16, 3, masks565, "", pixels565}, Format::X8R8G8B8, blueWhiteRedGreen},
        {{40, 2, 16, 3, masks565, "", pixels565}, Format::X8R8G8B8, blueWhiteRedGreen},
        {{124,
          2,
          16,
          3,
          {0x7C00, 0x3E0, 0x1F},
          "",
          packed(uint16_t(0x7C00), uint16_t(0x3E0), uint16_t(0x1F), uint16_t(0x7FFF))},
         Format::X8R8G8B8,
         blueWhiteRedGreen},
        {{52, 2, 32, 3, {0xFF, 0xFF00, 0xFF0000}, "", packed(0xFF, 0xFF00, 0xFF0000, 0xFFFFFF)},
         Format::X8R8G8B8,
         blueWhiteRedGreen},
        {{56, 2, 32, 3, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, "", packed(0x40FF0000, 0x8000FF00, 0xC00000FF, -1)},
         Format::A8R8G8B8,
         {0xC00000FF, 0xFFFFFFFF, 0x40FF0000, 0x8000FF00}},
        // A fourth byte that is 0 throughout is padding.
        {{108, 2, 32, 0, {}, "", packed(0xFF0000, 0xFF00, 0xFF, 0xFFFFFF)}, Format::X8R8G8B8, blueWhiteRedGreen},
        {{64, 2, 24, 0, {}, "", "\0\0\xFF\0\xFF\0\0\0\xFF\0\0\xFF\xFF\xFF\0\0"s}, Format::X8R8G8B8, blueWhiteRedGreen},
        {{12, 2, 8, 0, {}, "\0\0\xFF\0\xFF\0\xFF\0\0\xFF\xFF\xFF"s, "\0\x01\0\0\x02\x03\0\0"s},
         Format::X8R8G8B8,
         blueWhiteRedGreen},
        {{40, -2, 1, 0, {}, "\0\0\0\0\xFF\xFF\xFF\0"s, "\x80\0\0\0\x40\0\0\0"s},
         Format::X8R8G8B8,
         {0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFFFFFFFF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const auto picture = decodePicture(asBytes(c.bitmap.file()));
        ASSERT_TRUE(picture) << picture.refusal().text();
        EXPECT_EQ(picture->format, c.format);
        EXPECT_EQ(asText(picture->faces[0][0]), asText(bytesOf(c.pixels)));
    }
}

TEST(PictureFile, ReadsInksAsColour) {
    const Size size = {32, 16};
    // The fixed seed makes the same picture in each run.
    const std::string inks =
        converted({"-seed", "1", "-size", "32x16", "plasma:", "-colorspace", "CMYK", "-depth", "8"}, "inks.cmyk");
    // The converter's own turn from inks to colours is the reference that the decoder is held to.
    const std::string colours =
        converted({"-size", "32x16", "-depth", "8", "cmyk:input", "-colorspace", "sRGB"}, "colours.rgb", inks);
    ASSERT_EQ(colours.size(), size_t(size.width) * size.height * 3);
    // YCCK is tried with the Adobe marker alone, because that marker is what tells it from plain
    // CMYK.
    const struct { bool ycck, adobe; } cases[] = {{false, true}, {true, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ycck << c.adobe);
        const auto picture = decodePicture(asBytes(inkJpeg(size, inks, c.ycck, c.adobe)));
        ASSERT_TRUE(picture) << picture.refusal().text();
        ASSERT_EQ(picture->size, size);
        int worst = 0;
        for (size_t i = 0; i < colours.size(); ++i) {
            // The reference has red, green, blue, and the picture blue, green, red and a fourth
            // byte. For i = 5, the blue of pixel 1, the index is 1 * 4 + 2 - 2 = 4.
            const uint8_t ours = picture->faces[0][0][i / 3 * 4 + 2 - i % 3];
            worst = std::max(worst, std::abs(ours - uint8_t(colours[i])));
        }
        EXPECT_LE(worst, 4);
    }
}

TEST(PictureFile, SaysWhyItRefusesAFile) {
    const std::string unreadable = "not a format that Vek reads";
    // Reasons are compared by their beginning, so details may follow. The two files that are too
    // large are whole: a row is a filter byte and its pixels, 1 + 20'000 bytes or 1 + 8192 / 8 =
    // 1025, so nothing but their size can be held against them.
    const struct {
        std::string file, reason;
    } cases[] = {
        {"", "missing or empty"},
        {"GIF89a\x01\0\x01\0\0\0\0;"s, unreadable + ": GIF"},
        {"not a picture", unreadable},
        {"RIFF", unreadable},
        {"RIFF\0\0\0\0WEBPVP8 "s, unreadable + ": WebP"},
        {Bitmap{.bits = 8, .coding = 1, .rows = "\0\0"s}.file(), unreadable + ": a run-length coded BMP"},
        {Bitmap{.headerLength = 64, .coding = 4}.file(), unreadable + ": an OS/2 BMP of Huffman or 24-bit run-length"},
        {Dds{1, 1, 0x40, 0, 24, {0xFF0000, 0xFF00, 0xFF}, 0, 0x200000}.with("123"), unreadable + ": a volume DDS"},
        {Dds{1, 1, 0x4, 116, 0, {}, 0, 0xFE00}.with(std::string(96, '\0')), unreadable + ": a floating-point DDS"},
        {dxt(Format(0x30315844)).with(std::string(64, 'x')), unreadable + ": a DDS with the extended header"},
        {Bitmap{}.file().substr(0, 60), "damaged"},
        {png({1, 1}, 8, 0, "\0x"s).substr(0, 45), "damaged"},
        {png({20'000, 1}, 8, 0, std::string(20'001, '\0')), "too large: 20000 x 1 pixels"},
        {png({8192, 2049}, 1, 0, std::string(2049 * 1025, '\0')), "too large for its file: 8192 x 2049 pixels in "},
    };
    for (const auto& c : cases)
        EXPECT_THAT(decodePicture(asBytes(c.file)).refusal().text(), testing::StartsWith(c.reason)) << &c - cases;
}

/// The most memory that the process has held so far, in megabytes.
int64_t peakMegabytes() {
    // This mark never falls, so a test takes it before and after and looks at the difference.
    // Linux gives it in kilobytes.
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

std::string jpegSegment(uint8_t marker, const std::string& body) {
    // The length counts its own two bytes but not the marker. bigEndian() gives four bytes, of
    // which the lower two are kept, so a body can have at most 65'533 bytes.
    return std::string{'\xFF', char(marker)} + bigEndian(body.size() + 2).substr(2) + body;
}

/// A grey JPEG of that size whose tables hold one code each, and whose scan is `scan`.
std::string greyJpeg(uint16_t width, uint16_t height, const std::string& scan) {
    // Sixteen counts, one for each length of code, then the symbols: a single code of one bit, for
    // symbol 0.
    const std::string oneCode = '\x01' + std::string(15, '\0') + '\0';
    return "\xFF\xD8" + jpegSegment(0xDB, '\0' + std::string(64, '\x01')) +
           jpegSegment(0xC0, '\x08' + bigEndian(height).substr(2) + bigEndian(width).substr(2) + "\x01\x01\x11\x00") +
           jpegSegment(0xC4, '\x00' + oneCode) + jpegSegment(0xC4, '\x10' + oneCode) +
           jpegSegment(0xDA, std::string("\x01\x01\x00\x00\x3F\x00", 6)) + scan + "\xFF\xD9";
}

/// With the height that its frame header gives multiplied.
std::string taller(std::string jpeg, int times) {
    // The height comes after the marker, two bytes of length and one of precision. The marker
    // looked for is that of a baseline frame, so the JPEG has to be of that kind.
    const size_t frame = jpeg.find("\xFF\xC0") + 5;
    // Without the casts a byte above 0x7F could turn negative and spoil the sum.
    const uint16_t height = uint8_t(jpeg[frame]) << 8 | uint8_t(jpeg[frame + 1]);
    // The product has to fit into 16 bits, as the upper half is dropped.
    jpeg.replace(frame, 2, bigEndian(height * times).substr(2));
    return jpeg;
}

/// With its scan cut in the middle, and the end marker after it.
std::string cutScan(const std::string& jpeg) {
    const size_t scan = jpeg.find("\xFF\xDA");
    // Keeps the scan's header and about half of its data. With the end marker back in place, the
    // file's last bytes don't give the cut away.
    return jpeg.substr(0, scan + (jpeg.size() - scan) / 2) + "\xFF\xD9";
}

TEST(PictureFile, RefusesFilesThatClaimMoreThanTheyHoldWithoutMakingRoomForIt) {
    const std::string jpeg = encoded(fourColours(64, 64), "jpg", {"-frames", "1", "-pix_fmt", "yuvj444p"});
    // The JPEG loads as it is, so the two files derived from it are refused for what was changed
    // in them.
    ASSERT_TRUE(decodePicture(asBytes(jpeg)));
    // Each makes the decoder take 50 MB or more, in the old ways, if it does not refuse it first.
    const std::string files[] = {
        greyJpeg(8192, 8192, std::string(124, '\0')),
        taller(jpeg, 2),
        cutScan(jpeg),
        png({64, 64}, 8, 2, std::string(64 * 193, '\0')).insert(33, bigEndian(1 << 30) + "IDAT"),
        png({64, 64}, 8, 2, "").substr(0, 33) + bigEndian(1 << 30) + "IDAT",
        // Whole, but a picture this large needs a larger file.
        png({8192, 2049}, 1, 0, std::string(2049 * 1025, '\0')),
        packed(0x0A0000, 0, 0, uint16_t(4096), uint16_t(4096), uint16_t(24)) + std::string(2100, '\xFF'),
        "BM" + packed(1100, 0, 54, 40, 4096, 2048, uint16_t(1), uint16_t(24), std::array<int, 6>{}) +
            std::string(1046, '\0'),
    };
    // Taken once the files exist, so that their own bytes don't count. Those with a chunk of 2^30
    // bytes have it at 33, after the 8 bytes of the PNG signature and the 25 of the first chunk.
    // The TGA's packets fill 525 * 128 = 67'200 of nearly 17 million pixels.
    const int64_t before = peakMegabytes();
    for (const std::string& file : files) EXPECT_FALSE(decodePicture(asBytes(file))) << &file - files;
    // The limit holds for all the files together and lies below what a single one would take if
    // room were made for it.
    EXPECT_LT(peakMegabytes() - before, 32);
}

TEST(PictureFile, NarrowsSixteenBitsAsItReadsInterlacedPngs) {
    const std::vector<std::string> gradient = {"-size", "2048x2048", "gradient:red-blue", "-alpha", "set"};
    std::vector<std::string> sixteenBits = gradient;
    // Interlaced files give the picture in seven passes, so rows can't simply be finished one
    // after the other.
    sixteenBits.insert(sixteenBits.end(), {"-depth", "16", "-interlace", "PNG"});
    const std::string file = converted(sixteenBits, "wide.png");
    // The reference is made before the first measurement, so its 16 MB are part of `before` and
    // not of the growth.
    const std::string bytes = converted({"input", "-depth", "8"}, "narrow.rgba", file);

    // The picture takes 16 MB. Samples of 16 bits, or one buffer for each pass, would take twice that or more.
    const int64_t before = peakMegabytes();
    const auto picture = decodePicture(asBytes(file));
    EXPECT_LT(peakMegabytes() - before, 24);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->faces[0][0].size(), bytes.size());
    int worst = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Swaps red and blue and leaves alpha in place. For i = 6, the blue of pixel 1, the index
        // is 4 + 2 - 2 = 4; for i = 7, its alpha, it is 7.
        const uint8_t ours = picture->faces[0][0][i / 4 * 4 + (i % 4 == 3 ? 3 : 2 - i % 4)];
        worst = std::max(worst, std::abs(ours - uint8_t(bytes[i])));
    }
    // Going from 16 bits to 8 by rounding or by dropping the low byte can differ by one.
    EXPECT_LE(worst, 1);
}

} // namespace
} // namespace vek::test
