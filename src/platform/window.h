#pragma once

#include "platform/native_window.h"

namespace vek {

/// The application's one main window.
class AppWindow {
public:
    /// Null until the window has been created, and again late in shut-down.
    static AppWindow* current() { return current_; }

    /// 0 where there is no X server.
    NativeWindow nativeId() const { return nativeId_; }
    /// What `setParent` was last given.
    NativeWindow parent() const { return parent_; }
    /// With 0 the window becomes a top-level window again.
    void setParent(NativeWindow parent) { setNativeParent(nativeId_, parent_ = parent); }

private:
    static inline AppWindow* current_ = nullptr;

    NativeWindow nativeId_ = 0;
    NativeWindow parent_ = 0;
};

} // namespace vek
