#pragma once

#include "gui/gui_element.h"

namespace vek {

class SkinnedInput;

/// A text field of several lines. It calls back after every change that the user makes.
class GuiInput : public GuiElement {
public:
    struct Colours {
        Colour text, cursor, background, selection;
    };

    /// The skin may be empty.
    GuiInput(GuiRect rect, GuiSkin skin, bool editable);

    std::string text() const;
    void setText(const std::string& text);
    void setColours(const Colours& colours);
    /// Activating also gives the field the keyboard.
    void setActive(bool active) override;

private:
    void refreshLook() override;
    SkinnedInput& input() const;

    Fl_Image* normal_;
    Fl_Image* hover_;
    Fl_Image* inactive_;
};

} // namespace vek
