#pragma once

#include "gui/gui_element.h"

namespace vek {

/// A push button made of images. It calls back on press and on release.
class GuiButton : public GuiElement {
public:
    GuiButton(GuiPoint position, GuiSkin skin, const Image* pressed);
    /// Shows a live preview of the texture.
    GuiButton(GuiPoint position, RenderTexture& texture);

    bool isDown() const;

private:
    void refreshLook() override;
    void onWidgetEvent() override;

    Fl_Image* normal_;
    Fl_Image* hover_;
    Fl_Image* pressed_ = nullptr;
};

} // namespace vek
