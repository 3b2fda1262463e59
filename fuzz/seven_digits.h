// Bounds shared by the number fuzzers: how far the seven digits printed may
// lie from the value, and how far a value read back may lie from the digits.
// Worked in double precision, which holds every float and every seven-digit
// decimal far more closely than these bounds.
#pragma once

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numbers/format_real.h"

namespace tessal::fuzzing {

// The decimal the printed text shows.
inline double shownValue(const FormattedReal& printed) {
    return std::strtod(std::string(printed.text, printed.length).c_str(), nullptr);
}

// Half a unit of the seventh significant digit of a nonzero decimal.
inline double halfUnitOfSeventhDigit(double shown) {
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(shown))) - 6.0);
}

// Half the distance from a float to the next one away from zero: the most a
// correctly rounded reading of a decimal can miss it by.
inline double halfStepAbove(float value) {
    const float magnitude = std::fabs(value);
    return (static_cast<double>(std::nextafter(magnitude, INFINITY)) - magnitude) / 2.0;
}

// Slack for the double rounding of the text itself.
inline double slack(double shown) {
    return 1e-14 * std::fabs(shown);
}

// The numbers from 1.7014115E+38 up to the largest below 2^127 print as
// 1.701412E+38, which lies above 2^127 and so reads back as "Overflow": the
// one place where the printed form cannot be typed back.
inline bool printsAboveTheLimit(const FormattedReal& printed) {
    return printed.length == 13 && std::memcmp(printed.text + 1, "1.701412E+38", 12) == 0;
}

}  // namespace tessal::fuzzing
