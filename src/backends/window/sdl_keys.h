// How SDL's keyboard events become the program's keys: characters come from
// text input (any layout, the keypad with NumLock), keys without a character
// from key-down events, as the PC keyboard reports them. Pure functions, so
// that they can be tested without a window.
#pragma once

#include <SDL_events.h>

#include <array>
#include <cstddef>
#include <optional>

#include "base/key.h"

namespace tessal {

// Alt+Enter and F11 switch between window and full screen; they never reach
// the program as keys.
bool isFullscreenToggle(SDL_Keycode key, std::uint16_t modifiers);

// The key a key-down event gives the program, or nothing for a key that
// types a character (its text input follows) or that the program ignores.
std::optional<Key> keyWithoutCharacter(SDL_Keycode key, std::uint16_t modifiers);

// The keypad's decimal key, whatever the layout makes of it: German layouts
// type "," with it, but the program reads numbers with "." only.
bool isKeypadDecimal(SDL_Keycode key, SDL_Scancode scancode);

// What typed the text of a text-input event, as told by the key-down just
// before it.
enum class TextOrigin { AnyKey, KeypadDecimal };

// The keys of one text-input event, in the screen's code page; characters the
// screen cannot show are left out, so typing them does nothing. The keypad's
// decimal key types ".", the program's decimal separator, on every layout.
struct TextKeys {
    std::array<Key, SDL_TEXTINPUTEVENT_TEXT_SIZE> keys{};
    std::size_t count = 0;
};
TextKeys keysOfText(const char* text, TextOrigin origin = TextOrigin::AnyKey);

}  // namespace tessal
