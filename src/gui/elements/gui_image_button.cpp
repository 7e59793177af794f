/*
 * Toggles between two pairs of images, on and off, each with an optional hover image that falls
 * back to the normal one.
 */
#include "gui/elements/gui_image_button.h"

#include "gui/toolkit_image.h"
#include "gui/widgets/make_widget.h"
#include "render/image.h"

namespace vek {

GuiImageButton::GuiImageButton(GuiPoint position, const Skin& skin, bool on)
    : GuiElement(makeBareButton({position, skin.on->size()})), onLook_{toolkitImage(skin.on),
                                                                       toolkitImage(skin.onHover)},
      offLook_{toolkitImage(skin.off), toolkitImage(skin.offHover)}, on_(on) {
    widget().deimage(toolkitImage(skin.inactive));
}

void GuiImageButton::setOn(bool on) {
    on_ = on;
    refreshLook();
}

void GuiImageButton::refreshLook() {
    const Look& look = on_ ? onLook_ : offLook_;
    showImage(isHovering() && look.hover ? look.hover : look.normal);
}

void GuiImageButton::onWidgetEvent() {
    GuiElement::onWidgetEvent();
    // The button's value is set on the press and clear on the release, so a click flips the state
    // once. This follows the base handler, so the press calls back with the old state.
    if (static_cast<Fl_Button&>(widget()).value()) setOn(!on_);
}

} // namespace vek
