// Scripts know a key by two numbers. Its scan code names its place on the keyboard, and is what the keyboard device
// reports. Its virtual key follows the layout, and is what key messages carry.
#pragma once

#include <bitset>
#include <cstdint>

struct SDL_Keysym;

namespace vek {

constexpr int KeyCount = 256;

/// 0 for a key that has none.
uint8_t virtualKey(const SDL_Keysym& key);

/// The character that a key types without modifiers; the low byte of the scan code where it types none.
uint8_t scanCodeToAscii(uint32_t scanCode);

/// The keys that are held, by scan code, whether or not the window has the focus.
std::bitset<KeyCount> readKeyboard();

/// Makes the next `readKeyboard` report the key even if it is up again by then, so that a slow frame loses no tap.
void noteKeyPress(const SDL_Keysym& key);

} // namespace vek
