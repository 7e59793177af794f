#include "platform/dialogs.h"

#include "base/fatal.h"

#include <SDL.h>
#include <optional>
#include <span>

namespace vek {

namespace {

constexpr int Yes = 1, No = 0;

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value && std::string_view(value) != "0";
}

/// The button that was pressed; nothing when the box could not be shown.
std::optional<int> showBox(BoxKind kind, const std::string& title, const std::string& text,
                           std::span<const SDL_MessageBoxButtonData> buttons) {
    constexpr Uint32 Icons[] = {SDL_MESSAGEBOX_INFORMATION, SDL_MESSAGEBOX_WARNING, SDL_MESSAGEBOX_ERROR};
    const SDL_MessageBoxData box = {.flags = Icons[int(kind)] | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                    .title = title.c_str(),
                                    .message = text.c_str(),
                                    .numbuttons = int(buttons.size()),
                                    .buttons = buttons.data()};
    int pressed = No;
    if (dialogsAvailable() && SDL_ShowMessageBox(&box, &pressed) == 0) return pressed;
    reportProblem("%s: %s", title.c_str(), text.c_str());
    return std::nullopt;
}

} // namespace

bool dialogsAvailable() {
    return !isSet("VEK_NO_DIALOGS") && (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"));
}

void showMessageBox(BoxKind kind, const std::string& title, const std::string& text) {
    constexpr Uint32 AnyKey = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    constexpr SDL_MessageBoxButtonData Buttons[] = {{AnyKey, Yes, "OK"}};
    showBox(kind, title, text, Buttons);
}

bool askQuestion(BoxKind kind, const std::string& title, const std::string& text) {
    constexpr SDL_MessageBoxButtonData Buttons[] = {{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, Yes, "Yes"},
                                                    {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, No, "No"}};
    return showBox(kind, title, text, Buttons).value_or(Yes) == Yes;
}

} // namespace vek
