/*
 * Owns the dialogs and carries their elements from creation to destruction. `add` puts an element
 * into a window's list and its widget into the frame; `remove` undoes both, but only parks the
 * element in `deletedElements`, which the dialog thread empties between events. The two lists and
 * `current` are shared by all windows and have no lock of their own, so callers must hold the
 * toolkit's.
 */
#include "gui/gui_window.h"

#include "gui/elements/gui_panel.h"
#include "gui/gui_callbacks.h"
#include "gui/toolkit.h"
#include "gui/toolkit_image.h"
#include "gui/widgets/dialog_frame.h"
#include "gui/widgets/make_widget.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <algorithm>

namespace vek {
namespace {

// Held by pointer, because `current`, the elements and the close callback keep addresses of
// windows while this list grows.
std::vector<std::unique_ptr<GuiWindow>> windowList;
std::vector<std::unique_ptr<GuiElement>> deletedElements;

} // namespace

GuiWindow& GuiWindow::create(const std::string& title, Size size, const Image* background) {
    current = windowList.emplace_back(new GuiWindow(size, background)).get();
    current->setTitle(title);
    return *current;
}

void GuiWindow::deleteAll() {
    // A panel may hold elements of another window, so all windows stay until all are empty.
    for (const auto& window : windowList) {
        window->hide();
        window->clear();
    }
    destroyDeletedElements();
    windowList.clear();
    // It would otherwise point to a destroyed window.
    current = nullptr;
}

bool GuiWindow::isAnyShown() {
    return std::ranges::any_of(windowList, [](const auto& window) { return window->frame_->shown(); });
}

void GuiWindow::hoverPass() {
    const Fl_Widget* hovered = Fl::belowmouse();
    // A widget also counts as inactive when a group around it is, so a disabled panel shows no
    // hover images inside.
    if (hovered && !hovered->active_r()) hovered = nullptr;
    for (const auto& window : windowList)
        for (const auto& element : window->elements_) element->setHovering(&element->widget() == hovered);
}

void GuiWindow::destroyDeletedElements() {
    deletedElements.clear();
}

GuiWindow::GuiWindow(Size size, const Image* background)
    : frame_(std::make_unique<DialogFrame>(size.width, size.height)) {
    frame_->box(FL_NO_BOX);
    // Equal minimum and maximum sizes keep the user from resizing the window.
    frame_->size_range(size.width, size.height, size.width, size.height);
    frame_->callback([](Fl_Widget*, void* window) { static_cast<GuiWindow*>(window)->onClose(); }, this);
    // `setBackgroundColour` reaches the backdrop as child 0, so it must stay the frame's first
    // child. The frame itself has no box and paints no background.
    Fl_Group& backdrop = addBackdrop(*frame_, {{}, size}, toolkitImage(background));
    backdrop.box(FL_FLAT_BOX);
    frame_->resizable(backdrop);
}

GuiWindow::~GuiWindow() = default;

void GuiWindow::show() {
    if (!connectToolkit()) return;
    // Only a hidden window needs a new wait. The `|=` keeps a wait that is still due when `show`
    // is called twice before `nativeId`.
    awaitsMapping_ |= !frame_->shown();
    frame_->show();
}

void GuiWindow::hide() {
    if (!frame_->shown()) return;
    // Hiding destroys the desktop's window, and would take along the game's window or a dialog that lives inside it.
    releaseNativeChildren(fl_xid(frame_.get()));
    frame_->hide();
    syncToolkit();
}

void GuiWindow::moveTo(GuiPoint position) {
    frame_->moveTo(position.x, position.y);
}

void GuiWindow::setTitle(const std::string& title) {
    frame_->copy_label(title.c_str());
}

void GuiWindow::setBorder(bool border) {
    frame_->border(border);
}

void GuiWindow::setBackgroundColour(Colour colour) {
    frame_->child(0)->color(toolkitColour(colour));
    frame_->redraw();
}

NativeWindow GuiWindow::nativeId() {
    if (!frame_->shown()) return 0;
    // The request that creates the window may still sit in the toolkit's buffer, and the id is of
    // no use to others before the display has seen it. The wait for mapping then happens once
    // after each showing.
    syncToolkit();
    const NativeWindow id = fl_xid(frame_.get());
    if (std::exchange(awaitsMapping_, false)) waitUntilMapped(id);
    return id;
}

void GuiWindow::add(std::unique_ptr<GuiElement> element) {
    GuiElement& added = *elements_.emplace_back(std::move(element));
    added.ownerWindow_ = this;
    // The frame becomes the widget's parent, but the element goes on owning it. An FLTK group
    // deletes the children that it still has when it is destroyed, so `remove` must take the
    // widget out first.
    frame_->add(added.widget());
    added.refreshLook();
    added.redraw();
}

void GuiWindow::remove(GuiElement& element) {
    // Children go first, each through its own window, since that need not be this one. Panels
    // inside panels are emptied by the same recursion.
    if (const auto* panel = dynamic_cast<GuiPanel*>(&element))
        for (GuiElement* child : panel->children()) child->ownerWindow_->remove(*child);

    element.ownerWindow_ = nullptr;
    // Must come before the widget leaves its group, because the window is found through the
    // widget's parents.
    element.redrawWindow();
    Fl_Widget& widget = element.widget();
    widget.hide(); // takes the keyboard and the pointer away from it
    if (widget.parent()) widget.parent()->remove(widget);

    // Searches from the back, where `clear` takes its elements, so emptying a window finds each at
    // once.
    const auto place =
        std::ranges::find(elements_.rbegin(), elements_.rend(), &element, &std::unique_ptr<GuiElement>::get);
    deletedElements.push_back(std::move(*place));
    // The base of a reverse iterator lies one place further on. For index 1 of three,
    // `place.base()` is index 2 and `std::next(place).base()` is index 1, the emptied slot.
    elements_.erase(std::next(place).base());
}

void GuiWindow::clear() {
    while (!elements_.empty()) remove(*elements_.back());
}

void GuiWindow::onClose() {
    if (callbackName_.empty()) hide();
    else guiFunctionCallback(callbackName_);
}

GuiWindow* guiFindWindow(int id) {
    return findById(windowList, id);
}

// A deleted element is no longer found, even while it still waits for its destruction.
GuiElement* guiFindElement(int id) {
    for (const auto& window : windowList)
        if (GuiElement* element = window->findElement(id)) return element;
    return nullptr;
}

} // namespace vek
