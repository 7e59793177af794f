#pragma once

#include <FL/Fl_Slider.H>

namespace vek {

/// A slider on a track image, whose knob is its label image.
class SkinnedSlider : public Fl_Slider {
public:
    /// Where the knob lies along the track, in pixels.
    struct Span {
        int start = 0, length = 0;
    };

    SkinnedSlider(int x, int y, int w, int h, Fl_Image& track, Fl_Image* inactiveTrack);

    int handle(int event) override;
    Span knobSpan() const;

protected:
    void draw() override;

private:
    int trackLength() const { return horizontal() ? w() : h(); }

    Fl_Image& track_;
    Fl_Image& inactiveTrack_;
};

} // namespace vek
