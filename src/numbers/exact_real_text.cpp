/*
 * Converts single-precision values to text and back, with convertTypedNumber as the one judge of
 * what a text means. Going out, exactRealText prints the value with growing precision, has each
 * attempt read back, and lays out the first one that restores the same bits. Coming in,
 * readPlainNumber first holds the text to a strict grammar and only then converts it. A change to
 * convertTypedNumber therefore affects both directions.
 */
#include "numbers/exact_real_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "numbers/typed_number.h"

namespace tessal {

std::uint32_t floatBits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

namespace {

bool readsBackAs(const char* text, std::size_t length, float value) {
    const TypedNumber back = convertTypedNumber(text, length);
    // Comparing bits keeps the sign of zero: -0 is written as "-0", where == would treat it as
    // equal to 0.
    return back.status == TypedNumberStatus::Valid && floatBits(back.value) == floatBits(value);
}

// Digits d1 d2 ... dn and exponent e (d1.d2...dn times ten to the e) in the
// fixed form a person writes: "10", "0.25", "-1.5".
void writeFixed(ExactRealText& result, bool negative, const char* digits, int count, int exponent) {
    std::size_t& at = result.length;
    at = 0;
    if (negative) {
        result.text[at++] = '-';
    }
    if (exponent < 0) {
        result.text[at++] = '0';
        result.text[at++] = '.';
        // The zero before the point already accounts for one step, so exponent -3 adds two more:
        // digit "1" gives "0.001".
        for (int zero = 1; zero < -exponent; ++zero) {
            result.text[at++] = '0';
        }
    }
    // Runs past the last digit up to the units place, so digit "1" with exponent 1 becomes "10".
    for (int i = 0; i < count || i <= exponent; ++i) {
        if (i == exponent + 1 && exponent >= 0) {
            result.text[at++] = '.';
        }
        result.text[at++] = i < count ? digits[i] : '0';
    }
    result.text[at] = '\0';
}

}  // namespace

ExactRealText exactRealText(float value) {
    ExactRealText result;
    // Nine significant digits always find the value again; fewer often do,
    // and the fewest are what a person would type.
    for (int count = 1; count <= 9; ++count) {
        char scientific[exactRealTextCapacity] = {};
        const int length = std::snprintf(scientific, sizeof scientific, "%.*e", count - 1,
                                         static_cast<double>(value));
        // An infinity or NaN prints without an "e" and fails here, so the scan for 'e' below
        // cannot run off the text.
        if (length <= 0 || !readsBackAs(scientific, static_cast<std::size_t>(length), value)) {
            continue;
        }
        // "-d.ddde+XX": the digits without the point, then the exponent.
        const char* mantissa = scientific[0] == '-' ? scientific + 1 : scientific;
        char digits[10] = {};
        int digitCount = 0;
        const char* at = mantissa;
        for (; *at != 'e'; ++at) {
            if (*at != '.') {
                digits[digitCount++] = *at;
            }
        }
        const int exponent = std::atoi(at + 1);
        while (digitCount > 1 && digits[digitCount - 1] == '0') {
            --digitCount;
        }
        // The longest fixed form is 15 characters, at exponent -4: sign, "0.", three zeros and
        // nine digits.
        if (exponent >= -4 && exponent <= 9) {
            writeFixed(result, scientific[0] == '-', digits, digitCount, exponent);
        } else {
            std::memcpy(result.text, scientific, static_cast<std::size_t>(length) + 1);
            result.length = static_cast<std::size_t>(length);
        }
        return result;
    }
    // Reached when no attempt reads back, as for 2^127 and above; the text is then empty and its
    // length 0.
    return result;
}

namespace {

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isPlainNumber(std::string_view text) {
    std::size_t at = 0;
    auto skipDigits = [&] {
        const std::size_t from = at;
        while (at < text.size() && isDigit(text[at])) {
            ++at;
        }
        return at > from;
    };
    auto skipSign = [&] {
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
    };
    skipSign();
    bool digits = skipDigits();
    if (at < text.size() && text[at] == '.') {
        ++at;
        // skipDigits must come first: with the operands swapped, "1.5" would skip the call and
        // leave the 5 unread.
        digits = skipDigits() || digits;
    }
    if (!digits) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        skipSign();
        if (!skipDigits()) {
            return false;
        }
    }
    return at == text.size();
}

}  // namespace

PlainNumberStatus readPlainNumber(std::string_view text, float& value) {
    // The conversion alone would also take blanks, an empty text, "1E" and "5%".
    if (!isPlainNumber(text)) {
        return PlainNumberStatus::NotANumber;
    }
    const TypedNumber number = convertTypedNumber(text.data(), text.size());
    // Text that passed the grammar can only fail by overflow; `value` is then left untouched.
    if (number.status != TypedNumberStatus::Valid) {
        return PlainNumberStatus::TooLarge;
    }
    value = number.value;
    return PlainNumberStatus::Valid;
}

}  // namespace tessal
