#pragma once

#include <FL/Fl_Menu_Bar.H>

namespace vek {

/// The toolkit's menu bar, opened through `pullDown`.
class MenuBar : public Fl_Menu_Bar {
public:
    MenuBar(int x, int y, int w, int h) : Fl_Menu_Bar(x, y, w, h) {}

    int handle(int event) override;

private:
    /// The submenu whose underlined letter was typed with Alt, or null.
    const Fl_Menu_Item* typedSubmenu() const;
};

} // namespace vek
