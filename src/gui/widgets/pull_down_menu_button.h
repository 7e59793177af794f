#pragma once

#include <FL/Fl_Menu_Button.H>

namespace vek {

/// A menu button whose menu opens with the selected item over the button.
class PullDownMenuButton : public Fl_Menu_Button {
public:
    PullDownMenuButton(int x, int y, int w, int h) : Fl_Menu_Button(x, y, w, h) {}

    int handle(int event) override;
};

} // namespace vek
