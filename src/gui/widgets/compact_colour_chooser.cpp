#include "gui/widgets/compact_colour_chooser.h"

#include <algorithm>

namespace vek {
namespace {

constexpr int ValueBoxWidth = 18;

} // namespace

CompactColourChooser::CompactColourChooser(int x, int y, int w, int h) : Fl_Color_Chooser(x, y, w, h) {
    Fl_Widget& hueBox = *child(0);
    Fl_Widget& valueBox = *child(1);
    while (children() > 2) remove(children() - 1); // the numbers and their mode; members, so nothing leaks

    const int hueBoxWidth = std::max(w - ValueBoxWidth, 0);
    hueBox.resize(x, y, hueBoxWidth, h);
    valueBox.resize(x + hueBoxWidth, y, w - hueBoxWidth, h);
    hueBox.box(FL_ENGRAVED_FRAME);
    valueBox.box(FL_ENGRAVED_FRAME);
    resizable(hueBox);
    init_sizes();
}

} // namespace vek
