/*
 * Wraps a slider widget that gets its track images once, at construction, while the knob image is
 * swapped as the mouse comes and goes.
 */
#include "gui/elements/gui_slider.h"

#include "gui/toolkit_image.h"
#include "gui/widgets/make_widget.h"
#include "gui/widgets/skinned_slider.h"
#include "render/image.h"

namespace vek {

GuiSlider::GuiSlider(GuiPoint position, const Skin& skin, bool horizontal, float minimum, float maximum)
    : GuiElement(makeWidget<SkinnedSlider>({position, skin.track->size()}, *toolkitImage(skin.track),
                                           toolkitImage(skin.inactiveTrack))),
      knob_(toolkitImage(skin.knob)), knobHover_(toolkitImage(skin.knobHover)) {
    // The toolkit puts the minimum of a vertical slider at the top.
    slider().type(horizontal ? FL_HOR_SLIDER : FL_VERT_SLIDER);
    slider().bounds(minimum, maximum);
}

float GuiSlider::value() const {
    return float(slider().value());
}

void GuiSlider::setValue(float value) {
    slider().value(value);
}

void GuiSlider::refreshLook() {
    // The widget's image serves as the knob here. Without a hover image the normal knob stays.
    showImage(isHovering() && knobHover_ ? knobHover_ : knob_);
}

SkinnedSlider& GuiSlider::slider() const {
    return static_cast<SkinnedSlider&>(widget());
}

} // namespace vek
