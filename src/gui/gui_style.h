// Places, fonts and colours of dialogs.
#pragma once

#include "base/colour.h"
#include "base/vector.h"

#include <string_view>

namespace vek {

/// In pixels from the top left corner of the window, also for an element inside a panel.
struct GuiPoint {
    int x = 0, y = 0;
};

struct GuiRect {
    GuiPoint at;
    Size size;
};

struct GuiFont {
    int number = 0;
    int size = 0;

    static constexpr bool isSoundSize(long size) { return size >= 1 && size <= 1024; }
};

/// The toolkit's number for the name of one of its fonts; Helvetica's for any other name.
int guiFontNumber(std::string_view name);

/// The colour as the toolkit packs it.
constexpr uint32_t toolkitColour(Colour colour) {
    return colour.argb() << 8;
}

} // namespace vek
