/*
 * Checks the decoding of PNG files, the registry that finds images by name, and the writing of
 * textures to PNG. Files are mostly built in memory from raw scan lines, so that each case
 * controls its header and every byte of its rows. Two tests bound the memory a decode may take by
 * reading the peak of the process before and after. The registry is reached through static calls,
 * so what one test adds is still there for the next.
 */
#include "render/image_registry.h"

#include "render/texture_image.h"
#include "support/media_files.h"
#include "support/process.h"

#include <sys/resource.h>

namespace vek::test {
namespace {

using namespace std::string_literals;

// A filter byte of zero and one grey pixel, x. The s suffix matters: a plain literal would end at
// its first zero byte.
const std::string OnePixel = png({1, 1}, 8, 0, "\0x"s);

TEST(Image, ExpandsEveryKindOfPngToBytes) {
    // Each row of data starts with its filter byte. In the first case the bits of 0x40 begin with
    // 01, which gives 0 and 255. Samples of 16 bits keep their high byte, and a fully transparent
    // palette entry loses its colour. The interlaced picture sends a, then b, then the row cd. The
    // last three cases fail: too large, a row short, and cut off in the middle of the file.
    const struct {
        std::string file;
        int channels;
        std::string pixels;
    } cases[] = {
        {png({2, 1}, 1, 0, "\0\x40"s), 1, "\0\xFF"s},
        {png({2, 1}, 8, 0, "\0ab"s, pngChunk("tRNS\0a"s)), 2, "a\0b\xFF"s},
        {png({1, 1}, 16, 2, "\0r.g.b."s), 3, "rgb"},
        {png({2, 1}, 4, 3, "\0\x01"s, pngChunk("PLTErgbRGB") + pngChunk("tRNS\0"s)), 4, "\0\0\0\0RGB\xFF"s},
        {png({2, 2}, 8, 0, "\0a\0b\0cd"s, "", 1), 1, "abcd"},
        {png({1'000'000, 1'000'000}, 8, 6, "\0"s), 0, ""},
        {png({2, 2}, 8, 0, "\0ab"s), 0, ""},
        {OnePixel.substr(0, 45), 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Image image;
        // No channels in the table means that decoding must fail, and then leave neither channels
        // nor pixels behind.
        EXPECT_EQ(image.decodePng("name", asBytes(c.file)), c.channels > 0);
        EXPECT_EQ(image.channels(), c.channels);
        EXPECT_EQ(asText(image.pixels()), c.pixels);
    }
}

// On Linux the figure is in kilobytes. It is a peak that never falls, so the difference of two
// readings shows only what went beyond the highest use so far.
long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST(Image, TakesNoMemoryForMorePixelsThanItsBytesCanHold) {
    // The second is small enough to hold them, and holds the first 256 rows: the picture would take 128 MB.
    const std::string files[] = {png({8192, 8192}, 8, 6, "\0"s),
                                 png({8192, 4096}, 8, 6, std::string(256 * (8192 * 4 + 1), '\0'))};
    // Read after the files are built, so that their own memory does not count.
    const long before = peakResidentKilobytes();
    for (const std::string& file : files) {
        Image image;
        EXPECT_FALSE(image.decodePng("huge", asBytes(file))) << &file - files;
    }
    // The limit is half of the 128 MB that the smaller of the two pictures would need.
    EXPECT_LT(peakResidentKilobytes() - before, 64 * 1024);
}

TEST(Image, HoldsOneCopyOfAWidePicture) {
    // Interlaced rows of 16 bits would fill 24 MB if they were kept as stored, so they have to be
    // narrowed to 8 bits as they arrive.
    const std::string file =
        converted({"-size", "2048x2048", "gradient:red-blue", "-depth", "16", "-interlace", "PNG"}, "wide.png");
    const long before = peakResidentKilobytes();
    Image image;
    ASSERT_TRUE(image.decodePng("wide", asBytes(file)));
    EXPECT_EQ(image.channels(), 3);
    // 12 MB of pixels, which a second copy would double.
    EXPECT_LT(peakResidentKilobytes() - before, 18 * 1024);
}

TEST(ImageRegistry, FindsTheNameOrElseTheLongestEnding) {
    for (const char* name : {"icons/ok.png", "big/ok.png", "my/cancel.png", "cancel.png"})
        ImageRegistry::add(name, asBytes(OnePixel));
    // Case is ignored. OK.PNG fits two names equally well and gets the one added first, while
    // x/big/ok.png gets the name that shares more of its ending. Cancel.png finds its exact name
    // although my/cancel.png was added earlier. A single shared letter is no match.
    const std::pair<const char*, const char*> cases[] = {
        {"OK.PNG", "icons/ok.png"}, {"x/big/ok.png", "big/ok.png"}, {"Cancel.png", "cancel.png"}, {"g", ""}, {"", ""}};
    for (const auto& [wanted, found] : cases) {
        const Image* image = ImageRegistry::find(wanted);
        EXPECT_EQ(image ? image->name() : "", found) << wanted;
    }
}

TEST(ImageRegistry, AFileThatFailedIsNotReportedAsLoadedLater) {
    const TemporaryFolder folder;
    EXPECT_FALSE(ImageRegistry::loadFile(folder.path("late.png")));
    // Asked twice, since the second call could take a trace of the first for a loaded image.
    EXPECT_FALSE(ImageRegistry::loadFile(folder.path("late.png")));
    EXPECT_FALSE(ImageRegistry::findNamed(folder.path("late.png")));
    folder.write("late.png", OnePixel);
    // The failures must not be remembered either: once the file exists, the same path loads.
    EXPECT_TRUE(ImageRegistry::loadFile(folder.path("late.png")));
    EXPECT_EQ(ImageRegistry::find("late.png")->width(), 1);
}

TEST(TextureImage, WritesAnRgbPngUnlessItsFormatHasNoPixels) {
    const TemporaryFolder folder;
    ASSERT_TRUE(TextureImage({2, 1}, gpu::Format::X8R8G8B8).writePng(folder.path("a.png")));
    // The width starts at byte 16 of a PNG. Ten bytes cover width, height, the depth of 8 bits and
    // colour type 2, which is RGB without alpha.
    EXPECT_EQ(contentsOf(folder.path("a.png")).substr(16, 10), bigEndian(2) + bigEndian(1) + "\x08\x02");
    EXPECT_FALSE(TextureImage({2, 1}, gpu::Format::X8R8G8B8).writePng(folder.path("no/folder.png")));
    EXPECT_FALSE(TextureImage({2, 1}, gpu::Format::R5G6B5).writePng(folder.path("b.png")));
}

} // namespace
} // namespace vek::test
