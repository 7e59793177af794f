/*
 * Decodes two generated films of the same size and length and counts their pictures, to check that
 * a decoder stops at its memory budget while an ordinary film plays to its end.
 */
#include "platform/video/codecs.h"
#include "support/media_files.h"
#include "support/process.h"

#include <gtest/gtest.h>

namespace vek::test {
namespace {

TEST(FilmDecoder, HoldsItsPicturesToABudgetThatHonestFilmsStayWithin) {
    const TemporaryFolder folder;
    const struct {
        const char *format, *references, *reordered;
        bool whole;
    } cases[] = {{"yuv420p", "3", "3", true}, {"yuv444p10le", "16", "16", false}};
    for (const auto& c : cases) {
        // 2 seconds of 25 pictures; 16 that the decoder keeps to refer to, of 12 MB each, are more than it may hold.
        const std::string path = folder.write("film.mp4", encoded("color=gray:size=2048x1024:rate=25", "mp4",
                                                                  {"-t", "2", "-c:v", "libx264", "-refs", c.references,
                                                                   "-bf", c.reordered, "-pix_fmt", c.format}));
        std::string refusal;
        const std::unique_ptr<video::PictureDecoder> decoder = video::codecs()->openMovie(path, refusal);
        ASSERT_TRUE(decoder) << c.format;
        // Starts at 1 because the opening counts as the first picture: 1 + 49 successful calls of
        // next() make the 50.
        int pictures = 1;
        while (decoder->next()) ++pictures;
        // The film beyond the budget still opens and leaves refusal empty; it only has to give
        // some other number than 50.
        EXPECT_EQ(pictures == 50, c.whole) << c.format << ": " << pictures << " pictures";
        EXPECT_EQ(refusal, "");
    }
}

} // namespace
} // namespace vek::test
