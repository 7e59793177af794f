#pragma once

#include "base/object.h"
#include "gui/gui_style.h"

#include <memory>

class Fl_Image;
class Fl_Widget;

namespace vek {

class GuiWindow;
class Image;
class RenderTexture;

/// The images of an element's three states. Only the normal one is required.
struct GuiSkin {
    const Image* normal = nullptr;
    const Image* hover = nullptr;
    const Image* inactive = nullptr;
};

/// One widget of a dialog, as scripts know it. Elements and windows are guarded by the toolkit's lock.
///
/// A deleted element leaves its window at once, but is destroyed only when the toolkit is between events. So a
/// callback may delete its own element, and the code that called it may go on using both element and widget.
class GuiElement : public NamedObject, public NumberedObject {
public:
    ~GuiElement() override;

    Fl_Widget& widget() const { return *widget_; }
    /// Null once the element has been deleted.
    GuiWindow* ownerWindow() const { return ownerWindow_; }

    /// The global function that the widget's events call with the element's name; may be empty.
    const std::string& callbackName() const { return callbackName_; }
    void setCallbackName(std::string_view name) { callbackName_ = name; }

    virtual void setActive(bool active);
    void setLabel(const std::string& text);
    void setLabelFont(GuiFont font);
    /// Only choices and lists take one.
    virtual void setTextFont(GuiFont) {}
    void setTooltip(const std::string& text);
    /// For all elements.
    static void enableTooltips(bool enabled);

    /// Does nothing unless that is a change.
    void setHovering(bool hovering);
    void redraw();

protected:
    /// The widget must be in no group, and if it is a group, it must be ended.
    explicit GuiElement(std::unique_ptr<Fl_Widget> widget);

    bool isHovering() const { return hovering_; }
    /// Makes the image the widget's own. Null leaves the one that it has.
    void showImage(Fl_Image* image);
    /// Has the callback of a widget inside the element's own reach `onWidgetEvent` too.
    void listenTo(Fl_Widget& widget);

    /// Chooses the image for the present state.
    virtual void refreshLook() {}
    /// Forwards to the script. Whether a kind updates its state before or after that is visible to scripts.
    virtual void onWidgetEvent();

private:
    friend class GuiWindow;

    void redrawWindow();

    std::unique_ptr<Fl_Widget> widget_;
    GuiWindow* ownerWindow_ = nullptr;
    std::string callbackName_;
    bool hovering_ = false;
};

} // namespace vek
