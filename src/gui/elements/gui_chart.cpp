/*
 * Draws a line chart over a background image by laying a chart without a box into a group that
 * shows the image.
 */
#include "gui/elements/gui_chart.h"

#include "gui/toolkit_image.h"
#include "gui/widgets/make_widget.h"
#include "render/image.h"

#include <FL/Fl_Chart.H>

#include <algorithm>

namespace vek {

GuiChart::GuiChart(GuiPoint position, GuiSkin skin, int entryCount, float minimum, float maximum)
    : GuiElement(makeWidget<Fl_Group>({position, skin.normal->size()})),
      chart_(addWidget<Fl_Chart>(*widget().as_group(), {position, skin.normal->size()})),
      background_(toolkitImage(skin.normal)), hover_(toolkitImage(skin.hover)) {
    widget().align(FL_ALIGN_CENTER);
    widget().deimage(toolkitImage(skin.inactive));
    widget().as_group()->clip_children(true); // a value beyond the bounds would be drawn across the window
    chart_.box(FL_NO_BOX);
    chart_.type(FL_LINE_CHART);
    chart_.autosize(true);
    chart_.bounds(minimum, maximum);
    // All entries are made here, because storeValue() only replaces entries and adds none.
    for (int i = 0; i < entryCount; ++i) chart_.add(0, nullptr, FL_WHITE);
}

void GuiChart::storeValue(int index, float value) {
    if (index < 0 || index > MostEntries) return;
    // After a first call with index 3, entries up to 3 hold its value and `storedCount_` is 4.
    // Index 6 then fills 4 to 6, while index 1 changes only entry 1.
    for (int i = std::min(storedCount_, index); i <= index; ++i) chart_.replace(i, value, nullptr, FL_WHITE);
    storedCount_ = std::max(storedCount_, index + 1);
}

void GuiChart::refreshLook() {
    showImage(isHovering() && hover_ ? hover_ : background_);
}

} // namespace vek
