#include "numbers/round_to_integer.h"

#include <cmath>

#include "base/program_stop.h"

namespace tessal {

float roundHalfAwayFromZero(float value) {
    // std::round is exact; adding 0.5 and flooring is not (0.49999997 + 0.5 rounds to 1).
    return std::round(value);
}

std::int16_t roundToInteger(float value) {
    const float rounded = roundHalfAwayFromZero(value);
    if (!(rounded >= -32768.0f && rounded <= 32767.0f)) {
        throw ProgramError{"Overflow"};
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace tessal
