#pragma once

#include "gui/gui_element.h"

namespace vek {

class CompactColourChooser;

/// A hue circle and a value strip. It starts black, and its callback sees the new colour.
class GuiColourChooser : public GuiElement {
public:
    explicit GuiColourChooser(GuiRect rect);

    Colour colour() const { return colour_; }
    void setColour(Colour colour);

private:
    void onWidgetEvent() override;
    CompactColourChooser& chooser() const;

    Colour colour_;
};

} // namespace vek
