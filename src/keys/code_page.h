// The screen's character set is the PC's code page 437, whose 256 glyphs the
// font holds. Typed text arrives as Unicode (from the window's text input or
// a UTF-8 key script) and is mapped here; characters the screen cannot show
// have no code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tessal {

std::optional<std::uint8_t> codePageCharacter(char32_t unicode);

// The other way, for text the program writes that is shown outside its
// screen (the explanation panel in a web page): the Unicode character of a
// code, for the printable ASCII codes, the letters and signs above and the
// panel's line 0xC4; nothing for the rest.
std::optional<char32_t> unicodeOfCharacter(std::uint8_t code);

// Decodes one UTF-8 sequence at text[0..length); sets `used` to the bytes it
// took. Returns nothing for a malformed sequence, an overlong form, a
// surrogate or a value beyond U+10FFFF (used is then 1).
std::optional<char32_t> decodeUtf8(const char* text, std::size_t length, std::size_t& used);

}  // namespace tessal
