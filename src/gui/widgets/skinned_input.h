#pragma once

#include <FL/Fl_Multiline_Input.H>

namespace vek {

/// A text field of several lines, on a background image when it has one.
class SkinnedInput : public Fl_Multiline_Input {
public:
    SkinnedInput(int x, int y, int w, int h) : Fl_Multiline_Input(x, y, w, h) {}

    /// Either may be null.
    void setBackground(Fl_Image* background, Fl_Image* inactiveBackground);

protected:
    void draw() override;

private:
    Fl_Image* background_ = nullptr;
    Fl_Image* inactiveBackground_ = nullptr;
};

/// A `SkinnedInput` whose text can be selected and copied, and not changed.
class SkinnedOutput : public SkinnedInput {
public:
    SkinnedOutput(int x, int y, int w, int h);
};

} // namespace vek
