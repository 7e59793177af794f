#pragma once

#include <FL/Fl_Color_Chooser.H>

namespace vek {

/// The toolkit's colour chooser, cut down to its hue circle and its value strip.
class CompactColourChooser : public Fl_Color_Chooser {
public:
    CompactColourChooser(int x, int y, int w, int h);
};

} // namespace vek
