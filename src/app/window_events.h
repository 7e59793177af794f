#pragma once

#include "platform/window_messages.h"
#include "script/event_manager.h"

namespace vek {

class MainWindow;

/// Turns what happens to the window into the input state that scripts read, and fires the groups that tell them.
class WindowEvents {
public:
    /// A screen saver ends at the first key or button.
    WindowEvents(MainWindow& window, bool isScreenSaver) : window_(window), isScreenSaver_(isScreenSaver) {}

    /// "onkey", "onmouse" and "onmousemove".
    void createInputGroups(EventManager& host);
    /// "onfocus" and "ondefocus".
    void createFocusGroups(EventManager& host);

    void pumpMessages();
    /// Fires a focus group when the focus has come or gone since the last check.
    void checkFocus();
    /// Makes the next check fire "onfocus" if the window has the focus.
    void clearFocusFlag() { focused_ = false; }

private:
    void handle(CloseMessage);
    void handle(SizeMessage);
    void handle(KeyMessage message);
    void handle(ButtonMessage message);
    void handle(MouseMoveMessage message);
    void handle(WheelMessage message);

    MainWindow& window_;
    bool isScreenSaver_;
    Ref<EventGroup> onKey_, onMouse_, onMouseMove_, onFocus_, onDefocus_;
    bool focused_ = true;
};

} // namespace vek
