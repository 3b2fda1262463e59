#include "numbers/round_to_integer.h"

#include <cmath>

#include "base/program_stop.h"

namespace tessal {

// The program's own rounding rather than the C library's: adding 0.5 and
// flooring is not exact (0.49999997 + 0.5 rounds to 1), and neither is
// mingw-w64's roundf. The whole part and the rest are both exact in single
// precision, so comparing the rest with one half decides exactly.
float roundHalfAwayFromZero(float value) {
    const float whole = std::trunc(value);
    const float rest = value - whole;
    if (rest >= 0.5f) {
        return whole + 1.0f;
    }
    if (rest <= -0.5f) {
        return whole - 1.0f;
    }
    return whole;
}

bool roundsIntoSixteenBits(float value) {
    const float rounded = roundHalfAwayFromZero(value);
    return rounded >= -32768.0f && rounded <= 32767.0f;
}

std::int16_t roundToInteger(float value) {
    if (!roundsIntoSixteenBits(value)) {
        throw ProgramError{"Overflow"};
    }
    return static_cast<std::int16_t>(roundHalfAwayFromZero(value));
}

}  // namespace tessal
