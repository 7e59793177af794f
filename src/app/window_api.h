// The application's script functions for the window and the display.
#pragma once

#include "script/args.h"

namespace vek::api {

int postpone(Args args);
int setCaption(Args args);
int setResolution(Args args);
int setFullscreen(Args args);
int setMonitor(Args args);
int getMonitorCount(Args args);
int setMaxMultisampling(Args args);
int showCursor(Args args);
int setWindow(Args args);
int setWindowPosition(Args args);
int setWindowStyle(Args args);

// Overloads.
int getWindowSize(Args args);
int setParentWindow(Args args);

} // namespace vek::api
