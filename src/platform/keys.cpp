/*
 * Translates between SDL's keys, virtual keys and scan codes by searching `KeyTable`, and tells
 * which keys are held. `virtualKey` goes by what a key types, while scan codes go by its place.
 * `readKeyboard` joins three sources: the X server's key map, SDL's own state, and the presses
 * that `noteKeyPress` has gathered since the last call.
 */
#include "platform/keys.h"

#include "platform/displays.h"
#include "platform/key_table.h"
#include "platform/x_connection.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace vek {
namespace {

/// An X server's key codes are the kernel's plus this.
constexpr int ServerCodeOffset = 8;
constexpr uint32_t FirstExtendedScanCode = 128;

/// The keys that type these characters have the virtual keys of the places, wherever the layout has put them.
constexpr std::pair<char, SDL_Scancode> Punctuation[] = {
    {';', SDL_SCANCODE_SEMICOLON},    {'=', SDL_SCANCODE_EQUALS},      {',', SDL_SCANCODE_COMMA},
    {'-', SDL_SCANCODE_MINUS},        {'.', SDL_SCANCODE_PERIOD},      {'/', SDL_SCANCODE_SLASH},
    {'`', SDL_SCANCODE_GRAVE},        {'[', SDL_SCANCODE_LEFTBRACKET}, {'\\', SDL_SCANCODE_BACKSLASH},
    {']', SDL_SCANCODE_RIGHTBRACKET}, {'\'', SDL_SCANCODE_APOSTROPHE},
};

// Each `readKeyboard` empties this, so a tap that is already over is reported once.
std::bitset<KeyCount> pressedSinceRead;

// The pointer to a member chooses the column to search; the first match wins, and null means none.
template <class Field, class Value> const KeyNumbers* findKey(Field KeyNumbers::*field, Value value) {
    const KeyNumbers* key = std::ranges::find(KeyTable, value, field);
    return key == std::end(KeyTable) ? nullptr : key;
}

/// Where the layout of the United States has what this key types. The row of digits is the same everywhere.
SDL_Scancode usualPlace(const SDL_Keysym& key) {
    // SDL numbers the digits from 1 to 9 and then 0, so this range is all ten.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0) return key.scancode;
    // On a French layout the key in the place of Q types "a", and so gets the place of A.
    if (key.sym >= 'a' && key.sym <= 'z') return SDL_Scancode(SDL_SCANCODE_A + key.sym - 'a');
    for (const auto& [character, place] : Punctuation)
        if (key.sym == character) return place;
    return key.scancode;
}

} // namespace

uint8_t virtualKey(const SDL_Keysym& key) {
    const KeyNumbers* numbers = findKey(&KeyNumbers::place, usualPlace(key));
    return numbers ? numbers->virtualKey : 0;
}

uint8_t scanCodeToAscii(uint32_t scanCode) {
    const KeyNumbers* key = scanCode < FirstExtendedScanCode ? findKey(&KeyNumbers::scanCode, scanCode) : nullptr;
    const SDL_Keycode typed = key && startVideo() ? SDL_GetKeyFromScancode(key->place) : SDLK_UNKNOWN;
    switch (typed) {
    case SDLK_KP_MULTIPLY: return '*';
    case SDLK_KP_MINUS: return '-';
    case SDLK_KP_PLUS: return '+';
    // SDL's codes for keys without a character, such as F1, lie far above 255, so those give the
    // scan code. The keypad's operators do too, hence their cases above.
    default: return uint8_t(typed > 0 && typed <= UINT8_MAX ? typed : scanCode);
    }
}

std::bitset<KeyCount> readKeyboard() {
    char onServer[KeyCount / 8] = {};
    // Without X11 the map stays zero, and only SDL's state and the noted presses count.
    if (videoUsesX11())
        if (const XConnection x; x) XQueryKeymap(x, onServer);
    const uint8_t* inWindow = SDL_GetKeyboardState(nullptr);

    std::bitset<KeyCount> held = std::exchange(pressedSinceRead, {});
    for (const KeyNumbers& key : KeyTable) {
        const int code = key.kernelCode + ServerCodeOffset;
        // The map has a bit for each key code: kernel code 30 is 38 on the server, which is bit 6
        // of byte 4.
        if (inWindow[key.place] || (onServer[code / 8] >> code % 8 & 1)) held.set(key.scanCode);
    }
    return held;
}

void noteKeyPress(const SDL_Keysym& key) {
    // This searches by the key's own place and not by `usualPlace`, since the set is kept by scan
    // code.
    if (const KeyNumbers* numbers = findKey(&KeyNumbers::place, key.scancode)) pressedSinceRead.set(numbers->scanCode);
}

} // namespace vek
