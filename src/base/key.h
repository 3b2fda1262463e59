// One key as the keyboard hands it to the program: the character typed, or,
// for a key without a character (arrows, function keys), code 0 and the PC
// scan code of the key. Ctrl+C and Ctrl+Break arrive as the character 3.
#pragma once

#include <cstdint>

namespace tessal {

struct Key {
    std::uint8_t code = 0;  // the character, or 0 for a key without one
    std::uint8_t scan = 0;  // the scan code when code is 0, else 0

    static constexpr Key character(std::uint8_t c) { return Key{c, 0}; }
    static constexpr Key extended(std::uint8_t s) { return Key{0, s}; }

    constexpr bool isExtended() const { return code == 0; }
    // True when the key is exactly the one-character text c.
    constexpr bool is(char c) const { return code != 0 && code == static_cast<std::uint8_t>(c); }
    friend constexpr bool operator==(Key, Key) = default;
};

namespace keycode {
inline constexpr std::uint8_t breakKey = 3;  // Ctrl+C and Ctrl+Break
inline constexpr std::uint8_t backspace = 8;
inline constexpr std::uint8_t tab = 9;
inline constexpr std::uint8_t enter = 13;
inline constexpr std::uint8_t escape = 27;
}  // namespace keycode

// PC keyboard scan codes of the keys that have no character.
namespace scancode {
inline constexpr std::uint8_t f1 = 59;  // F1 to F10 are 59 to 68
inline constexpr std::uint8_t home = 71;
inline constexpr std::uint8_t up = 72;
inline constexpr std::uint8_t left = 75;
inline constexpr std::uint8_t right = 77;
inline constexpr std::uint8_t end = 79;
inline constexpr std::uint8_t down = 80;
inline constexpr std::uint8_t insert = 82;
inline constexpr std::uint8_t del = 83;
inline constexpr std::uint8_t ctrlEnd = 117;
}  // namespace scancode

}  // namespace tessal
