#pragma once

#include "gui/gui_element.h"

namespace vek {

class SkinnedSlider;

class GuiSlider : public GuiElement {
public:
    /// `track` and `knob` are required.
    struct Skin {
        const Image *track, *knob, *knobHover, *inactiveTrack;
    };

    GuiSlider(GuiPoint position, const Skin& skin, bool horizontal, float minimum, float maximum);

    float value() const;
    /// The value may lie outside the bounds; the knob then stays at the end.
    void setValue(float value);

private:
    void refreshLook() override;
    SkinnedSlider& slider() const;

    Fl_Image* knob_;
    Fl_Image* knobHover_;
};

} // namespace vek
