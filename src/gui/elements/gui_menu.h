#pragma once

#include "gui/gui_element.h"

#include <deque>

class Fl_Menu_;

namespace vek {

/// A menu bar, each of whose items calls a global function of its own.
class GuiMenu : public GuiElement {
public:
    explicit GuiMenu(GuiRect rect);

    /// A slash in the path separates the levels. The flags are the toolkit's.
    void addItem(std::string_view path, std::string_view function, int flags);
    void setColours(Colour background, Colour text);

private:
    Fl_Menu_& menu() const;

    /// The items point at these.
    std::deque<std::string> functions_;
};

} // namespace vek
