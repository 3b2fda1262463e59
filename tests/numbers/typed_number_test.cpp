// Turning a typed line into a number: blanks skipped anywhere, sign, digits
// with one ".", an exponent or a type mark, the nearest single-precision
// value, and what is refused as not a number or as too large.
#include "numbers/typed_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace tessal {
namespace {

TypedNumber convert(const char* text) {
    return convertTypedNumber(text, std::strlen(text));
}

struct Conversion {
    const char* text;
    float expected;
};

void expectValues(std::initializer_list<Conversion> cases) {
    for (const Conversion& conversion : cases) {
        const TypedNumber number = convert(conversion.text);
        EXPECT_EQ(number.status, TypedNumberStatus::Valid) << '"' << conversion.text << '"';
        EXPECT_EQ(number.value, conversion.expected) << '"' << conversion.text << '"';
    }
}

void expectStatus(std::initializer_list<const char*> texts, TypedNumberStatus status) {
    for (const char* text : texts) {
        EXPECT_EQ(convert(text).status, status) << '"' << text << '"';
    }
}

TEST(ConvertTypedNumber, ReadsSignDigitsPointExponentAndTypeMark) {
    expectValues({
        {"12", 12.0f},   {"2.5", 2.5f},   {"-.5", -0.5f},  {"+7", 7.0f},      {"5.", 5.0f},
        {".25", 0.25f},  {"1E", 1.0f},    {"1E+", 1.0f},   {"1E-", 1.0f},     {"1E2", 100.0f},
        {"1D2", 100.0f}, {"1e2", 100.0f}, {"1d2", 100.0f}, {"2.5E-1", 0.25f}, {"-4D+1", -40.0f},
        {".5E1", 5.0f},  {"3%", 3.0f},    {"2!", 2.0f},    {"4#", 4.0f},      {"-1.5#", -1.5f},
        {"007", 7.0f},
    });
}

TEST(ConvertTypedNumber, SkipsBlanksAnywhere) {
    expectValues({
        {"1 2", 12.0f},
        {"  42  ", 42.0f},
        {" - 1 . 5 e + 2 ", -150.0f},
        {"1 D 2", 100.0f},
        {"3 %", 3.0f},
    });
}

TEST(ConvertTypedNumber, NoDigitsGiveZero) {
    expectValues({{"", 0.0f}, {"   ", 0.0f}, {"+", 0.0f}, {"-", 0.0f}, {".", 0.0f}, {"%", 0.0f}});
}

TEST(ConvertTypedNumber, AnythingElseLeftIsNotANumber) {
    expectStatus({"1,2", "1.2.3", "..5", "1a", "abc", "5-", "--1", "+-1", "1E2E3", "1E5%", "1%2",
                  "3%%", "1E2.5", "1 , 2", "#1"},
                 TypedNumberStatus::NotANumber);
}

TEST(ConvertTypedNumber, AboveTwoToThe127AfterRoundingIsOverflow) {
    // 2 to the 127 is 170141183460469231731687303715884105728, the largest
    // float below it 170141173319264429905852091742258462720, and the value
    // halfway between them 170141178389866830818769697729071284224.
    expectValues({
        {"1.7E38", 1.7e38f},
        {"-1.7E38", -1.7e38f},
        {"1.7014117E38", 0x1.fffffep126f},
        {"170141178389866830818769697729071284223", 0x1.fffffep126f},
        {"1E-50", 0.0f},
    });
    expectStatus({"1E39", "1.71E38", "-1.71E38", "1.7014118E38",
                  // Halfway rounds to even, which is 2 to the 127 itself.
                  "170141178389866830818769697729071284224", "1D99999", "1E99999999999999999999"},
                 TypedNumberStatus::Overflow);
}

TEST(ConvertTypedNumber, RoundsTheExactDecimalToTheNearestFloat) {
    expectValues({
        {"0.1", 0.1f},
        {"60.001", 60.001f},
        {"3.14159265358979323846264338327950288419716939937510", 0x1.921fb6p1f},
        // Exactly halfway between 1 and the next float: to even, so 1.
        {"1.000000059604644775390625", 1.0f},
        // A hair above halfway: up. Rounding to a double first would lose the hair.
        {"1.0000000596046447753906250000001", 0x1.000002p0f},
        {"0.00000000000000000000000000000000000000000000140129846432481707", 0x1p-149f},
    });
}

}  // namespace
}  // namespace tessal
