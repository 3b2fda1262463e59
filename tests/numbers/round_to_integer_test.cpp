// Rounding reals to 16-bit integers: halves go away from zero, and anything
// that does not round into -32768..32767 stops the program with "Overflow".
#include "numbers/round_to_integer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/program_stop.h"

namespace tessal {
namespace {

struct Rounding {
    float value;
    int expected;
};

TEST(RoundToInteger, HalvesGoAwayFromZero) {
    const Rounding cases[] = {
        {0.5f, 1},
        {-0.5f, -1},
        {0.49f, 0},
        {-0.49f, 0},
        {1.5f, 2},
        {-1.5f, -2},
        {2.5f, 3},
        {-2.5f, -3},
        {0.0f, 0},
        {-0.0f, 0},
        {7.0f, 7},
        {319.4f, 319},
        {319.5f, 320},
        {32767.0f, 32767},
        {32767.49f, 32767},
        {-32768.0f, -32768},
        {-32768.49f, -32768},
        // The float just below one half: adding 0.5 and truncating would give 1.
        {0.49999997f, 0},
        {-0.49999997f, 0},
    };
    for (const Rounding& rounding : cases) {
        EXPECT_EQ(roundToInteger(rounding.value), rounding.expected) << rounding.value;
    }
}

TEST(RoundToInteger, OutsideSixteenBitsRaisesOverflow) {
    const float tooLarge[] = {
        32767.5f,
        -32768.5f,
        32768.0f,
        -32769.0f,
        1e10f,
        -1e30f,
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
    };
    for (const float value : tooLarge) {
        try {
            roundToInteger(value);
            ADD_FAILURE() << value << " did not raise";
        } catch (const ProgramError& error) {
            EXPECT_STREQ(error.message, "Overflow") << value;
        }
    }
}

}  // namespace
}  // namespace tessal
