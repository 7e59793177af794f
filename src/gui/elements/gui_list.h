#pragma once

#include "gui/gui_element.h"

namespace vek {

class SkinnedBrowser;

/// Lines of text, counted from 1, of which one can be selected.
class GuiList : public GuiElement {
public:
    /// The mouse button last used on any list: 1 left, 2 middle, 3 right; 0 before the first.
    static int lastButton();

    /// An inactive list keeps its normal image.
    GuiList(GuiPoint position, GuiSkin skin);

    /// 0 when there is none.
    int selectedLine() const;
    bool isButtonHeld() const;

    void addLine(const std::string& text);
    void clear();
    /// Does nothing for a line that is not there.
    void select(int line);
    void deselect();

    void setTextFont(GuiFont font) override;
    void setColours(Colour text, Colour selection);
    void setScrollbars(Colour trough, Colour knob, bool onTheRight);

private:
    void refreshLook() override;
    SkinnedBrowser& browser() const;

    Fl_Image* normal_;
    Fl_Image* hover_;
};

} // namespace vek
