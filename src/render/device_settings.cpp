/*
 * Picks the multisampling and the full-screen mode by holding what is offered against what is
 * wanted.
 */
#include "render/device_settings.h"

#include <cstdlib>
#include <tuple>

namespace vek {
namespace {

constexpr Size SmallestFullscreenMode = {640, 480};

} // namespace

int chooseMultisampling(int maxIndex, const gpu::Capabilities& capabilities) {
    // Index 3 asks for 4 samples, then 3, then 2.
    for (int index = maxIndex; index > 0; --index)
        if (capabilities.supportsSamples(index + 1)) return index + 1;
    return 0;
}

std::optional<DisplayMode> findBestFullscreenMode(std::span<const DisplayMode> modes, const DisplayMode& desktop,
                                                  Size size) {
    if (size == desktop.size) return {};
    if (size.width < SmallestFullscreenMode.width || size.height < SmallestFullscreenMode.height) return {};

    // Format counts first, then nearness in refresh rate, then the higher rate: beside a desktop
    // at 60, 70 beats 50. Of equals the first in the list stays.
    const auto unlikeness = [&](const DisplayMode& mode) {
        return std::tuple(mode.format != desktop.format, std::abs(mode.refreshRate - desktop.refreshRate),
                          -mode.refreshRate);
    };
    std::optional<DisplayMode> best;
    for (const DisplayMode& mode : modes)
        if (mode.size == size && (!best || unlikeness(mode) < unlikeness(*best))) best = mode;
    return best;
}

} // namespace vek
