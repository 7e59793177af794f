/*
 * Shows one of up to three images on a bare button, chosen after each widget event from whether
 * the mouse hovers and the button is down.
 */
#include "gui/elements/gui_button.h"

#include "gui/toolkit_image.h"
#include "gui/widgets/make_widget.h"
#include "render/image.h"
#include "render/render_texture.h"

namespace vek {

GuiButton::GuiButton(GuiPoint position, GuiSkin skin, const Image* pressed)
    : GuiElement(makeBareButton({position, skin.normal->size()})), normal_(toolkitImage(skin.normal)),
      hover_(toolkitImage(skin.hover)), pressed_(toolkitImage(pressed)) {
    widget().deimage(toolkitImage(skin.inactive));
}

// `normal_` is declared before `hover_`, so it is already set when `hover_` copies it.
GuiButton::GuiButton(GuiPoint position, RenderTexture& texture)
    : GuiElement(makeBareButton({position, texture.size()})), normal_(&openLivePreview(texture, *this)),
      hover_(normal_) {}

bool GuiButton::isDown() const {
    return static_cast<Fl_Button&>(widget()).value();
}

void GuiButton::refreshLook() {
    if (!isHovering()) showImage(normal_);
    else showImage(isDown() ? pressed_ : hover_);
}

void GuiButton::onWidgetEvent() {
    // The base handler goes first, so that the look is chosen from the state it leaves.
    GuiElement::onWidgetEvent();
    refreshLook();
}

} // namespace vek
