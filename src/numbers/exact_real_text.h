// A number written for the program's own number input to read back: the
// shortest text (at most nine significant digits) that the line entry turns
// into exactly the same single-precision value, so that a body written to a
// file or typed from one keeps every bit of its coordinates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessal {

// Longest form: sign, nine digits, ".", "e-45" is 15; the buffer leaves room.
inline constexpr std::size_t exactRealTextCapacity = 24;

struct ExactRealText {
    char text[exactRealTextCapacity] = {};
    std::size_t length = 0;
};

// The value's bits, to compare numbers bit for bit (-0 is not 0). The web
// build's library has no std::bit_cast yet.
std::uint32_t floatBits(float value);

// `value` must be finite and one the number input takes (below 2^127).
ExactRealText exactRealText(float value);

enum class PlainNumberStatus { Valid, NotANumber, TooLarge };

// A number written in files and links, as 3D programs write them: a sign,
// digits with at most one ".", an exponent "e" or "E" with a sign and
// digits; no blanks. Read as the line entry would read it typed.
PlainNumberStatus readPlainNumber(std::string_view text, float& value);

}  // namespace tessal
