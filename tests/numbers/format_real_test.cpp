// The printed form of numbers: sign place, seven significant digits rounded
// halves up from the float's exact value, no trailing zeros, and where the
// fixed form gives way to the E form. Exact float values are noted where
// they decide a digit.
#include "numbers/format_real.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace tessal {
namespace {

struct Printed {
    float value;
    const char* expected;
};

void expectFormats(std::initializer_list<Printed> cases) {
    for (const Printed& printed : cases) {
        const FormattedReal formatted = formatReal(printed.value);
        EXPECT_EQ(std::string(formatted.text, formatted.length), printed.expected)
            << "for " << printed.value;
    }
}

TEST(FormatReal, PrintsWholeNumbersFractionsAndTheEForm) {
    expectFormats({
        {1.0f, " 1"},
        {150.0f, " 150"},
        {-0.5f, "-.5"},
        {60.001f, " 60.001"},  // 60.00099945068359375
        {1234567.0f, " 1234567"},
        {12345678.0f, " 1.234568E+07"},
        {0.0001234f, " .0001234"},    // 0.000123399993753992...: 1233999|9 carries
        {0.00001234f, " 1.234E-05"},  // 0.0000123399995572981...
    });
}

TEST(FormatReal, RoundsHalvesUpWhereHalfEvenWouldNot) {
    expectFormats({
        {1234566.5f, " 1234567"},  // exact; half-even would keep the 6
        {-1234566.5f, "-1234567"},
        {123456.25f, " 123456.3"},
        {0.00048828125f, " 4.882813E-04"},  // 2 to the -11, exact
    });
}

TEST(FormatReal, RoundsTheExactValueOnceNotItsShortDecimal) {
    // A second rounding of an eight- or nine-digit decimal would round these up.
    expectFormats({
        {1.0018785f, " 1.001878"},   // 1.00187849998474121...
        {123.45675f, " 123.4567"},   // 123.45674896240234375
        {1.0000005f, " 1"},          // 1.000000476837158203125
        {1.0000006f, " 1.000001"},   // 1.00000059604644775390625
        {0.99999994f, " .9999999"},  // 0.999999940395355224609375
        {0.1f, " .1"},               // 0.100000001490116119384765625
    });
}

TEST(FormatReal, CarryThroughAllNinesMovesTheExponent) {
    expectFormats({
        {9999999.5f, " 1E+07"},  // the literal is 1E+07 exactly
        {1e38f, " 1E+38"},       // 99999996802856924650656260769173209088
        {1e-8f, " 1E-08"},       // 9.99999993922529...E-9
        {0.01f, " .01"},         // 0.00999999977648258209228515625
        {1e-5f, " .00001"},      // 0.00000999999974737875...
        {0.0025f, " .0025"},     // 0.0024999999441206455...
        {-1e38f, "-1E+38"},
    });
}

TEST(FormatReal, SwitchesToTheEFormBeyondSevenDigitsEitherSide) {
    expectFormats({
        {9999999.0f, " 9999999"},
        {1e7f, " 1E+07"},
        {12345670.0f, " 1.234567E+07"},
        {1000000.0f, " 1000000"},
        {100000.0f, " 100000"},
        {100.0f, " 100"},
        {1.5f, " 1.5"},
        {0.1234567f, " .1234567"},       // last digit at 10 to the -7: fixed
        {0.01234567f, " 1.234567E-02"},  // last digit at 10 to the -8
        {1e-7f, " .0000001"},
        {1e-6f, " .000001"},
        {1.5e-10f, " 1.5E-10"},
        {1e-38f, " 9.999999E-39"},
        {std::numeric_limits<float>::max(), " 3.402823E+38"},
        {std::numeric_limits<float>::denorm_min(), " 1.401298E-45"},
    });
}

TEST(FormatReal, NegativeNumbersTakeTheSignPlace) {
    expectFormats({
        {-150.0f, "-150"},
        {-0.0001234f, "-.0001234"},
        {-12345678.0f, "-1.234568E+07"},
        {-1.0018785f, "-1.001878"},
        {-std::numeric_limits<float>::denorm_min(), "-1.401298E-45"},
    });
}

TEST(FormatReal, ZeroIsPrintedAsZeroWithoutASign) {
    expectFormats({{0.0f, " 0"}, {-0.0f, " 0"}});
}

}  // namespace
}  // namespace tessal
