#include "platform/dialogs.h"

#include "base/fatal.h"
#include "platform/companion.h"

#include <SDL.h>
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

/// The chooser is a program of its own. The desktop's toolkit, which it loads, takes over the locale and ends the
/// process at any X error; and a second event loop here would take events from the thread of the script GUI.
std::optional<std::string> chooseFile(const std::string& title, std::string_view filter, bool forSaving) {
    if (!dialogsAvailable()) return std::nullopt;
    const std::string request = std::string(forSaving ? "save" : "open") + '\0' + title + '\0' + std::string(filter);
    const Bytes path = runCompanion("vek-choose-file", asBytes(request));
    if (path.empty()) return std::nullopt;
    return std::string(asText(path));
}

} // namespace vek
