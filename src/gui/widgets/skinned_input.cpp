#include "gui/widgets/skinned_input.h"

#include <FL/Fl_Image.H>

namespace vek {

void SkinnedInput::setBackground(Fl_Image* background, Fl_Image* inactiveBackground) {
    background_ = background;
    inactiveBackground_ = inactiveBackground;
    if (background_) box(FL_NO_BOX);
}

void SkinnedInput::draw() {
    if (!background_) return Fl_Multiline_Input::draw();
    (inactiveBackground_ && !active_r() ? inactiveBackground_ : background_)->draw(x(), y());
    clear_damage(FL_DAMAGE_ALL); // or the text would erase what it stands on
    drawtext(x(), y(), w(), h());
}

SkinnedOutput::SkinnedOutput(int x, int y, int w, int h) : SkinnedInput(x, y, w, h) {
    type(FL_MULTILINE_OUTPUT);
    color(FL_BACKGROUND_COLOR);
}

} // namespace vek
