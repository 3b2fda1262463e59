// The printed form of a number: a sign place ("-" or a blank), at most seven
// significant digits rounded halves up from the exact value of the single
// precision number, no trailing zeros, and the E notation where the fixed
// form would need more than seven digits.
#pragma once

#include <cstddef>

namespace tessal {

// Longest form: sign, 7 digits, ".", "E+38" is 13; the buffer leaves room.
inline constexpr std::size_t formattedRealCapacity = 16;

struct FormattedReal {
    char text[formattedRealCapacity] = {};
    std::size_t length = 0;
};

FormattedReal formatReal(float value);

}  // namespace tessal
