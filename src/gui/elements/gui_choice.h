#pragma once

#include "gui/gui_element.h"

class Fl_Menu_;

namespace vek {

/// A button that opens a menu of items, counted from 1, of which one is selected.
class GuiChoice : public GuiElement {
public:
    explicit GuiChoice(GuiRect rect);

    /// Selects the new item.
    void addItem(const std::string& label);
    /// 0 while there are no items.
    int selectedItem() const;
    /// Does nothing for an item that is not there.
    void select(int item);
    void setTextFont(GuiFont font) override;

private:
    Fl_Menu_& menu() const;
};

} // namespace vek
