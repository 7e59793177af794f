#pragma once

#include "gui/gui_element.h"
#include "platform/native_window.h"

#include <vector>

namespace vek {

class DialogFrame;

/// A dialog window of a fixed size, and the owner of its elements. Windows live until shut-down.
class GuiWindow : public NumberedObject {
public:
    /// The window that `gui` commands act on, or null.
    static inline GuiWindow* current = nullptr;

    /// The new window is hidden, and becomes the current one. `background` may be null.
    static GuiWindow& create(const std::string& title, Size size, const Image* background);
    static void deleteAll();
    static bool isAnyShown();
    /// Tells every element whether the pointer is over it.
    static void hoverPass();
    /// Destroys the elements that were deleted. The toolkit must not be handling an event.
    static void destroyDeletedElements();

    ~GuiWindow() override;

    /// Does nothing without a display.
    void show();
    void hide();
    void moveTo(GuiPoint position);
    void setTitle(const std::string& title);
    void setBorder(bool border);
    void setBackgroundColour(Colour colour);
    /// Closing the window calls that global function and leaves the window open. With no name, it hides the window.
    void setCallbackName(std::string_view name) { callbackName_ = name; }
    /// For operations of the desktop; 0 while the window is hidden.
    NativeWindow nativeId();

    void add(std::unique_ptr<GuiElement> element);
    /// Deletes one of this window's elements, and everything that it holds if it is a panel.
    void remove(GuiElement& element);
    void clear();
    GuiElement* findElement(int id) const { return findById(elements_, id); }

private:
    GuiWindow(Size size, const Image* background);

    void onClose();

    std::unique_ptr<DialogFrame> frame_;
    std::vector<std::unique_ptr<GuiElement>> elements_;
    std::string callbackName_;
    bool awaitsMapping_ = false;
};

GuiWindow* guiFindWindow(int id);
GuiElement* guiFindElement(int id);

} // namespace vek
