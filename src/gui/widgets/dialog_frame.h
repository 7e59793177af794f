#pragma once

#include <FL/Fl_Double_Window.H>

namespace vek {

/// The toolkit's side of a dialog window.
class DialogFrame : public Fl_Double_Window {
public:
    DialogFrame(int w, int h) : Fl_Double_Window(w, h) { end(); }

    /// Unlike `position`, this also holds for the place that the window believes it has before it is shown.
    void moveTo(int x, int y) {
        position(x, y);
        force_position(true);
    }

protected:
    /// Skins have transparent parts, so whatever lies in a damaged area is drawn again from the background up.
    void draw() override {
        clear_damage(FL_DAMAGE_ALL);
        Fl_Double_Window::draw();
    }
};

} // namespace vek
