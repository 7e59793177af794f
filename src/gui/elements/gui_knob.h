#pragma once

#include "gui/gui_element.h"

namespace vek {

class KnobWidget;

/// A knob drawn from strips of images. It calls back on press and for every step of a drag.
class GuiKnob : public GuiElement {
public:
    /// Dragging holds a clamped knob within 0 to 1; any other turns on for ever.
    GuiKnob(GuiRect rect, bool clamped);

    void addFrames(GuiSkin frames);
    float value() const;
    void setValue(float value);
    /// The change of value for each pixel dragged.
    void setSensitivity(float sensitivity);

private:
    void refreshLook() override;
    KnobWidget& knob() const;
};

} // namespace vek
