// Operations on any window of the desktop, whichever toolkit or program made it. Any thread may use them.
//
// They go through a connection of their own, so a toolkit must have sent its window to the server first. They do
// nothing for a window that does not exist, or where there is no X server.
#pragma once

#include "base/vector.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vek {

/// An X11 window id; 0 is no window.
using NativeWindow = unsigned long;

/// A window's frame and behaviour, in the bits that scripts use.
struct WindowStyle {
    enum Basic : uint32_t {
        MaximizeBox = 0x10000,
        MinimizeBox = 0x20000,
        ThickFrame = 0x40000,
        SysMenu = 0x80000,
        DlgFrame = 0x400000,
        Border = 0x800000,
        Caption = Border | DlgFrame,
        Child = 0x40000000,
        Popup = 0x80000000,
    };
    enum Extended : uint32_t {
        Topmost = 0x8,
        AcceptFiles = 0x10,
        Tool = 0x80,
        WindowEdge = 0x100,
        ClientEdge = 0x200,
        StaticEdge = 0x20000,
        OnTaskBar = 0x40000,
    };

    uint32_t extended = 0;
    uint32_t basic = 0;

    bool hasFrame() const { return (basic & Caption) == Caption || isResizable(); }
    bool isResizable() const { return basic & ThickFrame; }
};

/// Puts the window into the parent's top left corner. With 0 as the parent it becomes a top-level window again.
void setNativeParent(NativeWindow window, NativeWindow parent);

/// Makes every window inside this one a top-level window again.
void releaseNativeChildren(NativeWindow window);

/// Gives a window manager a moment to take in a window that was just shown. It would undo what is done before that.
void waitUntilMapped(NativeWindow window);

/// Asks the window manager for the frame, the stacking and the task-bar entry of the style.
void setNativeStyle(NativeWindow window, WindowStyle style);

/// Raises the window and asks for the keyboard.
void bringToFront(NativeWindow window);

/// Nothing for a window that does not exist.
std::optional<Size> nativeSize(NativeWindow window);

/// Sets the name by which the desktop tells the window's kind.
void setNativeClass(NativeWindow window, std::string name);

bool hasWindowManager();

void ringBell();

/// Keeps a failed request, such as one for a window that its owner has just destroyed, from ending the process.
void tolerateWindowErrors();

} // namespace vek
