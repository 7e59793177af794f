#pragma once

#include "gui/gui_style.h"

#include <FL/Fl_Button.H>
#include <FL/Fl_Group.H>

#include <memory>
#include <utility>

namespace vek {

/// A widget at that place, in no group yet.
template <class Widget, class... Rest> std::unique_ptr<Widget> makeWidget(GuiRect rect, Rest&&... rest) {
    auto widget =
        std::make_unique<Widget>(rect.at.x, rect.at.y, rect.size.width, rect.size.height, std::forward<Rest>(rest)...);
    Fl_Group::current(nullptr); // a new group would collect every widget made after it
    return widget;
}

/// Makes a widget that `group` owns.
template <class Widget> Widget& addWidget(Fl_Group& group, GuiRect rect) {
    Widget* widget = makeWidget<Widget>(rect).release();
    group.add(widget);
    return *widget;
}

/// Adds a group that shows the image, active or not.
inline Fl_Group& addBackdrop(Fl_Group& parent, GuiRect rect, Fl_Image* image) {
    Fl_Group& backdrop = addWidget<Fl_Group>(parent, rect);
    backdrop.align(FL_ALIGN_CLIP);
    backdrop.image(image);
    backdrop.deimage(image);
    return backdrop;
}

/// A button that is nothing but its image, and calls back on press and on release.
inline std::unique_ptr<Fl_Button> makeBareButton(GuiRect rect) {
    auto button = makeWidget<Fl_Button>(rect);
    button->box(FL_NO_BOX);
    button->down_box(FL_NO_BOX);
    button->when(FL_WHEN_CHANGED);
    return button;
}

} // namespace vek
