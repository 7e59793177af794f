/*
 * Turns one script call into one dialog command. The entry point starts the GUI thread, answers a
 * call without arguments, and sends a queued callback past the toolkit's lock. Other commands run
 * under the lock and are offered in turn to the global commands, the current window and the
 * current element. A stage passes a command on by returning `Declined`, so the earlier stage wins
 * when two of them know the same form. A form is the code together with the number of arguments,
 * so one code can stand for several commands.
 */
#include "api/gui_api.h"

#include "api/gui_commands.h"
#include "gui/current_element.h"
#include "gui/elements/gui_list.h"
#include "gui/gui_callbacks.h"
#include "gui/gui_thread.h"
#include "gui/gui_window.h"
#include "gui/toolkit.h"
#include "platform/window.h"
#include "render/image.h"
#include "script/script_host.h"

namespace vek::api {
namespace {

using Code = GuiCode;

// Gives a result only when a Lua thread was made by this call; `push` has then left it on the
// caller's stack. Otherwise the text is queued and the script gets nothing back.
int queueCallback(Args args) {
    const LuaThread* created = createGuiLuaThread();
    // A sandbox has no `gui`, so the caller always shares its registry with that thread.
    if (created) created->push(args.state());
    queueGuiCallback(std::string(args.text(2)));
    return created ? 1 : 0;
}

int createWindow(GuiArgs args, std::optional<Size> size, const Image* background) {
    // `GuiArgs::size` lets zero through, so a window of 0 by 300 is refused here and the script
    // gets no id.
    if (!size || size->width == 0 || size->height == 0) return 0;
    return args.results(GuiWindow::create(args.text(2), *size, background).id());
}

int lastListButtonCode() {
    constexpr int Codes[] = {0, 292, 293, 294};
    const int button = GuiList::lastButton();
    // Button 1 gives 292 and button 3 gives 294. A number outside the table gives 0, just like
    // button 0.
    return button >= 0 && button < std::ssize(Codes) ? Codes[button] : 0;
}

/// The commands that need no current window and no current element.
int commandGlobally(GuiArgs args) {
    switch (args.form()) {
    case form(Code::Window, 3):
        // The image is the background and also sets the size of the window.
        if (const Image* image = args.image(3)) return createWindow(args, image->size(), image);
        return 0;
    case form(Code::Window, 4): return createWindow(args, args.size(3), nullptr);
    // The result of the lookup is stored even when it is null. An unknown id therefore leaves no
    // current window, and later commands skip that stage.
    case form(Code::Select, 2): GuiWindow::current = guiFindWindow(args.integer(2)); return 0;
    case form(Code::Delete, 2):
        if (GuiElement* element = guiFindElement(args.integer(2))) element->ownerWindow()->remove(*element);
        return 0;
    case form(Code::Mouse, 1): return args.results(lastListButtonCode());
    case form(Code::Image, 2): return args.tokenResult(args.image(2));
    case form(Code::Tooltip, 2):
        // Anything but a boolean is declined, so that the current element can take the same form
        // as its tooltip text.
        if (args.type(2) != LUA_TBOOLEAN) return Declined;
        GuiElement::enableTooltips(args.flag(2));
        return 0;
    default: return Declined;
    }
}

void restyle(NativeWindow window, uint32_t extendedStyle) {
    setNativeStyle(window, {.extended = extendedStyle});
    bringToFront(window);
}

/// A negative id stands for the parent of the game's window.
void reparent(GuiWindow& window, int parentId) {
    // The lookup comes first, so the negative meaning applies only when no window has that id.
    // Zero or an unknown positive id changes nothing.
    if (GuiWindow* parent = guiFindWindow(parentId)) {
        // Passing on a native id of 0 would clear the parent, as the one-argument form does.
        if (parent->nativeId()) setNativeParent(window.nativeId(), parent->nativeId());
    } else if (parentId < 0 && AppWindow::current()) {
        setNativeParent(window.nativeId(), AppWindow::current()->parent());
    }
}

int commandWindow(GuiWindow& window, GuiArgs args) {
    switch (args.form()) {
    case form(Code::Show, 1): window.show(); return 0;
    case form(Code::Hide, 1): window.hide(); return 0;
    case form(Code::Delete, 1): window.clear(); return 0;
    case form(Code::Text, 2): window.setTitle(args.text(2)); return 0;
    case form(Code::CloseCallback, 2): window.setCallbackName(args.text(2)); return 0;
    case form(Code::Border, 2): window.setBorder(args.integer(2) != 0); return 0;
    case form(Code::Position, 3): window.moveTo(args.point(2)); return 0;
    case form(Code::Colour, 4): window.setBackgroundColour(args.rgb(2)); return 0;
    case form(Code::Style, 2): restyle(window.nativeId(), args.bits(2)); return 0;
    case form(Code::Parent, 1): setNativeParent(window.nativeId(), 0); return 0;
    case form(Code::Parent, 2): reparent(window, args.integer(2)); return 0;
    case form(Code::AdoptGameWindow, 1):
        if (AppWindow::current() && window.nativeId()) AppWindow::current()->setParent(window.nativeId());
        return 0;
    // Whatever is no window command may still create an element in this window. If that declines
    // too, the current element is asked.
    default: return createElement(window, args);
    }
}

int command(GuiArgs args) {
    const ToolkitLock lock;
    int results = commandGlobally(args);
    if (results == Declined && GuiWindow::current) results = commandWindow(*GuiWindow::current, args);
    if (results == Declined && CurrentElement::get()) results = commandElement(*CurrentElement::get(), args);
    // A command that no stage took ends as a call without results; `Declined` does not leave this
    // function.
    return results == Declined ? 0 : results;
}

} // namespace

int gui(Args args) {
    const bool running = startGuiThread();
    // The bare call answers true whether or not the thread runs. Commands with arguments need it
    // running.
    if (args.count() == 0) return args.results(true);
    if (!running) return 0;
    return GuiArgs(args).form() == form(Code::Queue, 2) ? queueCallback(args) : command(GuiArgs(args));
}

} // namespace vek::api
