/*
 * Answers questions about the monitors through SDL, starting its video subsystem on demand. The
 * queries for counts and modes call startVideo() first and give zero or empty results when it
 * fails.
 */
#include "platform/displays.h"

#include "platform/native_window.h"

#include <SDL.h>

#include <string_view>

namespace vek {
namespace {

DisplayMode fromSdl(const SDL_DisplayMode& mode) {
    return {{mode.w, mode.h}, mode.format, mode.refresh_rate};
}

} // namespace

bool startVideo() {
    // SDL counts the starts, so a second one here would outlast the single quit in stopVideo().
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Compositors are switched off for windows that ask for it, which suits no windowed game.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    tolerateWindowErrors();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_StopTextInput(); // an input method would swallow keys
    return true;
}

void stopVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool videoUsesX11() {
    // Null until video has started; asking does not start it.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) == "x11";
}

int displayCount() {
    return startVideo() ? SDL_GetNumVideoDisplays() : 0;
}

DisplayMode desktopMode(int display) {
    SDL_DisplayMode mode = {};
    if (startVideo()) SDL_GetDesktopDisplayMode(display, &mode);
    return fromSdl(mode);
}

std::vector<DisplayMode> displayModes(int display) {
    std::vector<DisplayMode> modes;
    const int count = startVideo() ? SDL_GetNumDisplayModes(display) : 0;
    // A failed count is negative, which leaves the list empty.
    for (int i = 0; i < count; ++i)
        if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back(fromSdl(mode));
    return modes;
}

} // namespace vek
