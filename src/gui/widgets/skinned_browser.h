#pragma once

#include <FL/Fl_Select_Browser.H>

namespace vek {

/// A list of lines on a background image. It calls back as soon as a mouse button goes down, and again on release.
class SkinnedBrowser : public Fl_Select_Browser {
public:
    /// The mouse button last pressed or released on any list: 1 left, 2 middle, 3 right; 0 before the first.
    static inline int lastListButton = 0;

    SkinnedBrowser(int x, int y, int w, int h, Fl_Image& background);

    void setBackground(Fl_Image& background) { background_ = &background; }
    bool isButtonHeld() const { return buttonHeld_; }

    int handle(int event) override;

protected:
    void draw() override;
    int item_height(void* line) const override;
    void item_draw(void* line, int x, int y, int w, int h) const override;

private:
    void noteButton(bool held);
    void drawLines();

    Fl_Image* background_;
    bool buttonHeld_ = false;
    /// Where the toolkit last drew the top line, which may be scrolled partly out of view.
    mutable int topLineY_ = 0;
};

} // namespace vek
