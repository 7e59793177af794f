#pragma once

#include "gui/gui_element.h"

class Fl_Positioner;

namespace vek {

/// A transparent field with a cross-hair, from 0 to 1 on both axes, which starts in the middle. Its callback still sees
/// the previous position.
class GuiPositioner : public GuiElement {
public:
    GuiPositioner(GuiRect rect, Colour crossHair);

    Vector2 position() const { return position_; }
    void setPosition(Vector2 position);

private:
    void onWidgetEvent() override;
    Vector2 shownPosition() const;

    Fl_Positioner& positioner_;
    Vector2 position_;
};

} // namespace vek
