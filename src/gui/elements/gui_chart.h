#pragma once

#include "gui/gui_element.h"

class Fl_Chart;

namespace vek {

/// A white line through a fixed number of values, over a background image.
class GuiChart : public GuiElement {
public:
    /// The largest number of entries, and the largest index.
    static constexpr int MostEntries = 65536;

    GuiChart(GuiPoint position, GuiSkin skin, int entryCount, float minimum, float maximum);

    /// Entries count from 1, so index 0 is never shown. Lower indices that have had no value yet get this one too.
    void storeValue(int index, float value);

private:
    void refreshLook() override;

    Fl_Chart& chart_;
    Fl_Image* background_;
    Fl_Image* hover_;
    int storedCount_ = 0;
};

} // namespace vek
