// Numbers written for the line entry to read back: the fewest digits, in the
// form a person types, and every bit of the value found again; the strict
// form files and links use.
#include "numbers/exact_real_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "numbers/typed_number.h"

namespace tessal {
namespace {

std::string textOf(float value) {
    const ExactRealText text = exactRealText(value);
    return std::string(text.text, text.length);
}

TEST(ExactRealText, FewestDigitsInTheFormPeopleType) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0f, "-0"},
        {10, "10"},
        {1.5f, "1.5"},
        {-2.5f, "-2.5"},
        {0.1f, "0.1"},
        {0.25f, "0.25"},
        {0.0001f, "0.0001"},
        {0.00001f, "1e-05"},
        {123456.7f, "123456.7"},
        {1e9f, "1000000000"},
        {1e10f, "1e+10"},
        {16777217.0f, "16777216"},  // not a float: the nearest is 2^24
        {0.333333343f, "0.33333334"},
        {1.17549435e-38f, "1.1754944e-38"},
        {1e-45f, "1e-45"},  // the smallest subnormal
        {1.7e38f, "1.7e+38"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textOf(c.value), c.text);
    }
}

TEST(ExactRealText, EveryValueReadsBackBitForBit) {
    // Bit patterns spread over every exponent the line entry takes, both
    // signs; the overflow limit 2^127 leaves out the top binade.
    std::uint32_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1664525u + 1013904223u;
        const std::uint32_t bits = state & 0xFEFFFFFFu;  // exponent below 254
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        const ExactRealText text = exactRealText(value);
        const TypedNumber back = convertTypedNumber(text.text, text.length);
        ASSERT_EQ(back.status, TypedNumberStatus::Valid) << text.text;
        ASSERT_EQ(std::memcmp(&back.value, &value, sizeof value), 0)
            << text.text << " for bits " << bits;
        float plain = 0;
        ASSERT_EQ(readPlainNumber({text.text, text.length}, plain), PlainNumberStatus::Valid);
        ASSERT_EQ(std::memcmp(&plain, &value, sizeof value), 0) << text.text;
    }
}

TEST(ExactRealText, PlainNumbersAreStrict) {
    const struct {
        const char* text;
        PlainNumberStatus status;
        float value;
    } cases[] = {
        {"1", PlainNumberStatus::Valid, 1},
        {"-1.000000", PlainNumberStatus::Valid, -1},
        {"+.5", PlainNumberStatus::Valid, 0.5f},
        {"5.", PlainNumberStatus::Valid, 5},
        {"2.5E-1", PlainNumberStatus::Valid, 0.25f},
        {"1e+2", PlainNumberStatus::Valid, 100},
        {"", PlainNumberStatus::NotANumber, 0},
        {".", PlainNumberStatus::NotANumber, 0},
        {"-", PlainNumberStatus::NotANumber, 0},
        {"1e", PlainNumberStatus::NotANumber, 0},   // the line entry reads 1
        {"1 2", PlainNumberStatus::NotANumber, 0},  // the line entry reads 12
        {"1,5", PlainNumberStatus::NotANumber, 0},
        {"1d2", PlainNumberStatus::NotANumber, 0},
        {"1%", PlainNumberStatus::NotANumber, 0},
        {"nan", PlainNumberStatus::NotANumber, 0},
        {"inf", PlainNumberStatus::NotANumber, 0},
        {"0x10", PlainNumberStatus::NotANumber, 0},
        {"1e39", PlainNumberStatus::TooLarge, 0},
        {"-1.8e38", PlainNumberStatus::TooLarge, 0},
    };
    for (const auto& c : cases) {
        float value = 0;
        EXPECT_EQ(readPlainNumber(c.text, value), c.status) << c.text;
        if (c.status == PlainNumberStatus::Valid) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace
}  // namespace tessal
