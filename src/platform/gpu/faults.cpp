/*
 * Reads device faults from an environment variable by searching its text for labels, so their
 * order and separators do not matter, and a label that is missing or has no number after it gives
 * 0.
 */
#include "platform/gpu/faults.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace vek::gpu {

Faults Faults::fromEnvironment() {
    const char* variable = std::getenv("VEK_DEVICE_FAULTS");
    const std::string_view text = variable ? variable : "";
    const auto numberAfter = [&](std::string_view label) {
        int number = 0;
        if (const size_t at = text.find(label); at != text.npos)
            std::from_chars(text.data() + at + label.size(), text.data() + text.size(), number);
        return number;
    };
    return {numberAfter("lose="), numberAfter("wait="), numberAfter("refuse="),
            text.find("one-sided-stencil") != text.npos};
}

} // namespace vek::gpu
