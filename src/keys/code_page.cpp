#include "keys/code_page.h"

namespace tessal {

namespace {

struct Mapping {
    char32_t unicode;
    std::uint8_t code;
};

// The letters and signs a European keyboard types beyond ASCII.
constexpr Mapping beyondAscii[] = {
    {U'Ç', 0x80}, {U'ü', 0x81}, {U'é', 0x82}, {U'â', 0x83}, {U'ä', 0x84}, {U'à', 0x85},
    {U'å', 0x86}, {U'ç', 0x87}, {U'ê', 0x88}, {U'ë', 0x89}, {U'è', 0x8A}, {U'ï', 0x8B},
    {U'î', 0x8C}, {U'ì', 0x8D}, {U'Ä', 0x8E}, {U'Å', 0x8F}, {U'É', 0x90}, {U'æ', 0x91},
    {U'Æ', 0x92}, {U'ô', 0x93}, {U'ö', 0x94}, {U'ò', 0x95}, {U'û', 0x96}, {U'ù', 0x97},
    {U'ÿ', 0x98}, {U'Ö', 0x99}, {U'Ü', 0x9A}, {U'¢', 0x9B}, {U'£', 0x9C}, {U'¥', 0x9D},
    {U'á', 0xA0}, {U'í', 0xA1}, {U'ó', 0xA2}, {U'ú', 0xA3}, {U'ñ', 0xA4}, {U'Ñ', 0xA5},
    {U'ª', 0xA6}, {U'º', 0xA7}, {U'¿', 0xA8}, {U'¬', 0xAA}, {U'½', 0xAB}, {U'¼', 0xAC},
    {U'¡', 0xAD}, {U'«', 0xAE}, {U'»', 0xAF}, {U'ß', 0xE1}, {U'µ', 0xE6}, {U'±', 0xF1},
    {U'÷', 0xF6}, {U'°', 0xF8}, {U'·', 0xFA}, {U'²', 0xFD}, {U'§', 0x15}, {U'¶', 0x14},
};

}  // namespace

std::optional<std::uint8_t> codePageCharacter(char32_t unicode) {
    if (unicode >= 0x20 && unicode < 0x7F) {
        return static_cast<std::uint8_t>(unicode);
    }
    for (const Mapping& mapping : beyondAscii) {
        if (mapping.unicode == unicode) {
            return mapping.code;
        }
    }
    return std::nullopt;
}

std::optional<char32_t> unicodeOfCharacter(std::uint8_t code) {
    if (code >= 0x20 && code < 0x7F) {
        return static_cast<char32_t>(code);
    }
    if (code == 0xC4) {
        return U'\u2500';  // a horizontal line, never typed
    }
    for (const Mapping& mapping : beyondAscii) {
        if (mapping.code == code) {
            return mapping.unicode;
        }
    }
    return std::nullopt;
}

std::optional<char32_t> decodeUtf8(const char* text, std::size_t length, std::size_t& used) {
    used = 1;
    if (length == 0) {
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return lead;
    }
    // The lead byte gives the length and the range the second byte must lie
    // in: narrower than 80..BF where a wider range would allow an overlong
    // form (E0, F0), a surrogate (ED) or a value beyond U+10FFFF (F4).
    std::size_t count = 0;
    unsigned char lowest = 0x80;
    unsigned char highest = 0xBF;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 3;
        value = lead & 0x0F;
        lowest = lead == 0xE0 ? 0xA0 : 0x80;
        highest = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 4;
        value = lead & 0x07;
        lowest = lead == 0xF0 ? 0x90 : 0x80;
        highest = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return std::nullopt;  // a continuation byte, C0, C1 (overlong) or F5..FF
    }
    if (count > length) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i < count; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if (next < (i == 1 ? lowest : 0x80) || next > (i == 1 ? highest : 0xBF)) {
            return std::nullopt;
        }
        value = (value << 6) | (next & 0x3F);
    }
    used = count;
    return value;
}

}  // namespace tessal
