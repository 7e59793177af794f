#include "gui/widgets/skinned_slider.h"

#include "base/number.h"

#include <FL/Fl_Image.H>
#include <FL/fl_draw.H>

namespace vek {

SkinnedSlider::SkinnedSlider(int x, int y, int w, int h, Fl_Image& track, Fl_Image* inactiveTrack)
    : Fl_Slider(x, y, w, h), track_(track), inactiveTrack_(inactiveTrack ? *inactiveTrack : track) {
    box(FL_NO_BOX);
    align(FL_ALIGN_CENTER);
    slider_size(0); // the toolkit then drags a knob of the length that `knobSpan` gives
}

int SkinnedSlider::handle(int event) {
    // With no room to move in, the toolkit would divide by zero.
    if (event == FL_PUSH && knobSpan().length >= trackLength()) return 0;
    return Fl_Slider::handle(event);
}

SkinnedSlider::Span SkinnedSlider::knobSpan() const {
    const double range = maximum() - minimum();
    const double fraction = range == 0 ? 0.5 : clampToUnit((value() - minimum()) / range);
    const int length = (horizontal() ? h() : w()) / 2 + 1;
    return {truncateToInt((trackLength() - length) * fraction + 0.5), length};
}

void SkinnedSlider::draw() {
    (active_r() ? track_ : inactiveTrack_).draw(x(), y());
    const Span knob = knobSpan();
    fl_push_clip(x(), y(), w(), h());
    if (horizontal()) draw_label(x() + knob.start, y(), knob.length, h());
    else draw_label(x(), y() + knob.start, w(), knob.length);
    fl_pop_clip();
}

} // namespace vek
