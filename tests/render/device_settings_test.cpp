/*
 * Checks how a full-screen mode and a sample count are picked from what a device offers, with
 * small tables of inputs and expected results.
 */
#include "render/device_settings.h"

#include <gtest/gtest.h>

namespace vek {

TEST(DeviceSettings, FullScreenTakesTheModeMostLikeTheDesktop) {
    const DisplayMode desktop = {{1920, 1080}, 1, 75};
    const DisplayMode modes[] = {desktop,
                                 {{1024, 768}, 2, 75},
                                 {{1024, 768}, 1, 60},
                                 {{1024, 768}, 1, 70},
                                 {{1024, 768}, 1, 120},
                                 {{800, 600}, 2, 60},
                                 {{320, 240}, 1, 75}};
    // For 1024 x 768 the second field must equal the desktop's before the rate counts: 70 wins as
    // the nearest to 75, and the mode with 2 and 75 loses. Cases without a mode expect none, even
    // for the desktop's own size.
    const struct {
        Size size;
        std::optional<DisplayMode> mode;
    } cases[] = {{{1024, 768}, modes[3]}, {{800, 600}, modes[5]}, {{1920, 1080}}, {{1000, 700}}, {{320, 240}}};
    for (const auto& c : cases) EXPECT_EQ(findBestFullscreenMode(modes, desktop, c.size), c.mode) << c.size.width;
}

TEST(DeviceSettings, MultisamplingFallsBackToWhatTheDeviceHas) {
    // Index 3 gives 4 samples, while 15 is cut to the device's 8.
    const std::pair<int, int> samplesByIndex[] = {{0, 0}, {1, 2}, {2, 2}, {3, 4}, {15, 8}};
    for (const auto& [index, samples] : samplesByIndex)
        EXPECT_EQ(chooseMultisampling(index, {.maxSamples = 8}), samples);
    EXPECT_EQ(chooseMultisampling(15, {.maxSamples = 0}), 0);
}

} // namespace vek
