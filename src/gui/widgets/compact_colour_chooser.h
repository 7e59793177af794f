#pragma once

#include <FL/Fl_Group.H>

namespace vek {

/// A hue circle and a value strip beside it: a colour chooser without numbers. Hue runs from 0 to 6, one unit per
/// sector of the colour wheel; the other parts run from 0 to 1. It starts black.
class CompactColourChooser : public Fl_Group {
public:
    CompactColourChooser(int x, int y, int w, int h, const char* label = nullptr);

    /// Whether that changed the colour. Hue wraps, saturation and value are clamped.
    bool hsv(double hue, double saturation, double value);
    bool rgb(double red, double green, double blue);

    double hue() const { return hue_; }
    double saturation() const { return saturation_; }
    double value() const { return value_; }
    double r() const { return red_; }
    double g() const { return green_; }
    double b() const { return blue_; }

private:
    class HueBox;
    class ValueBox;

    void redrawParts();

    HueBox* hueBox_;
    ValueBox* valueBox_;
    double hue_ = 0, saturation_ = 0, value_ = 0;
    double red_ = 0, green_ = 0, blue_ = 0;
};

} // namespace vek
