// Reals become 16-bit integers here: pixel coordinates, point numbers that
// select a slot, and menu choices. Halves go away from zero.
#pragma once

#include <cstdint>

namespace tessal {

// Raises "Overflow" (ProgramError) outside -32768..32767 after rounding.
std::int16_t roundToInteger(float value);

// The rounding alone, for values whose range the caller checks itself.
float roundHalfAwayFromZero(float value);

// True when the value rounds into -32768..32767 (false for NaN).
bool roundsIntoSixteenBits(float value);

}  // namespace tessal
