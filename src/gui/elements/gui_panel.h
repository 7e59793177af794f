#pragma once

#include "gui/gui_element.h"

#include <vector>

class Fl_Group;

namespace vek {

/// Holds other elements. They stay in their window's list, and are deleted with the panel.
class GuiPanel : public GuiElement {
public:
    /// Scrolls vertically. A background, if there is one, scrolls with the content.
    GuiPanel(GuiRect rect, const Image* background);
    /// Shows a live preview of the texture.
    GuiPanel(GuiPoint position, RenderTexture& texture);

    /// Puts an element in or takes it out. One that is taken out is shown nowhere until it is put into a panel again.
    void setHolds(GuiElement& element, bool holds);
    std::vector<GuiElement*> children() const;
    void resize(Size size);

private:
    Fl_Group& group() const;
};

} // namespace vek
