// The code page both ways and decoding UTF-8: every well-formed sequence to
// its value, and nothing for the forms UTF-8 forbids (overlong, surrogates,
// beyond U+10FFFF), which would otherwise type keys a script is not meant to
// spell that way; the codes the program writes back to Unicode.
#include "keys/code_page.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tessal {
namespace {

using namespace std::string_view_literals;

TEST(DecodeUtf8, TheEdgesOfEachLengthDecode) {
    const struct {
        std::string_view bytes;
        char32_t value;
    } edges[] = {
        {"\x7F"sv, 0x7F},
        {"\xC2\x80"sv, 0x80},
        {"\xDF\xBF"sv, 0x7FF},
        {"\xE0\xA0\x80"sv, 0x800},
        {"\xED\x9F\xBF"sv, 0xD7FF},
        {"\xEE\x80\x80"sv, 0xE000},
        {"\xEF\xBF\xBF"sv, 0xFFFF},
        {"\xF0\x90\x80\x80"sv, 0x10000},
        {"\xF4\x8F\xBF\xBF"sv, 0x10FFFF},
    };
    for (const auto& edge : edges) {
        std::size_t used = 0;
        const auto value = decodeUtf8(edge.bytes.data(), edge.bytes.size(), used);
        ASSERT_TRUE(value.has_value()) << std::hex << static_cast<unsigned>(edge.value);
        EXPECT_EQ(static_cast<unsigned>(*value), static_cast<unsigned>(edge.value));
        EXPECT_EQ(used, edge.bytes.size());
    }
}

TEST(DecodeUtf8, ForbiddenFormsDecodeToNothing) {
    const std::string_view forbidden[] = {
        "\xC0\x80"sv,
        "\xC1\xBF"sv,
        "\xE0\x9F\xBF"sv,
        "\xF0\x8F\xBF\xBF"sv,
        "\xED\xA0\x80"sv,
        "\xED\xBF\xBF"sv,
        "\xF4\x90\x80\x80"sv,
        "\xF7\xBF\xBF\xBF"sv,
        "\xF8\x88\x80\x80\x80"sv,
        "\x80"sv,
        "\xBF"sv,
        "\xFE"sv,
        "\xC3"sv,
        "\xE2\x82"sv,
        "\xC3\x41"sv,
    };
    for (const std::string_view bytes : forbidden) {
        std::size_t used = 0;
        EXPECT_FALSE(decodeUtf8(bytes.data(), bytes.size(), used).has_value())
            << ::testing::PrintToString(bytes);
        EXPECT_EQ(used, 1u);
    }
}

// The explanation panel's text leaves the screen as Unicode: each code the
// panel writes maps back, and what the keyboard can type maps both ways.
TEST(UnicodeOfCharacter, ThePanelsCharactersAndTheTypedOnesMapBack) {
    const struct {
        std::uint8_t code;
        char32_t unicode;
    } cases[] = {
        {'A', U'A'},  {' ', U' '},  {'~', U'~'},  {0x84, U'ä'},      {0x94, U'ö'},
        {0x81, U'ü'}, {0xF8, U'°'}, {0xE1, U'ß'}, {0xC4, U'\u2500'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(unicodeOfCharacter(c.code), c.unicode) << int{c.code};
    }
    for (int code = 0; code < 256; ++code) {
        const auto unicode = unicodeOfCharacter(static_cast<std::uint8_t>(code));
        if (unicode && code != 0xC4) {
            EXPECT_EQ(codePageCharacter(*unicode), code) << code;
        }
    }
    EXPECT_EQ(unicodeOfCharacter(0x00), std::nullopt);
    EXPECT_EQ(unicodeOfCharacter(0x7F), std::nullopt);
    EXPECT_EQ(unicodeOfCharacter(0xDB), std::nullopt);
}

}  // namespace
}  // namespace tessal
