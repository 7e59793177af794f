#pragma once

#include "gui/gui_element.h"

namespace vek {

/// A toggle made of images. A click calls back twice: the press still sees the old state, the release the new one.
class GuiImageButton : public GuiElement {
public:
    /// `on` and `off` are required.
    struct Skin {
        const Image *on, *off, *onHover, *offHover, *inactive;
    };

    GuiImageButton(GuiPoint position, const Skin& skin, bool on);

    bool isOn() const { return on_; }
    void setOn(bool on);

private:
    struct Look {
        Fl_Image *normal, *hover;
    };

    void refreshLook() override;
    void onWidgetEvent() override;

    Look onLook_, offLook_;
    bool on_;
};

} // namespace vek
