#include "numbers/format_real.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tessal {

namespace {

constexpr int significantDigits = 7;

// The decimal digits of |value| rounded to seven places, halves up, and the
// exponent of the first digit.
struct RoundedDigits {
    char digits[significantDigits + 1] = {};
    int count = 0;     // digits left after dropping trailing zeros
    int exponent = 0;  // value = d1.d2...dn times 10 to this
};

RoundedDigits roundToSevenDigits(float magnitude) {
    // A float's exact decimal expansion has at most 112 significant digits;
    // glibc prints it exactly, so the rounding below sees the true value.
    char exact[160];
    std::snprintf(exact, sizeof exact, "%.120e", static_cast<double>(magnitude));
    RoundedDigits result;
    char* const mantissaEnd = exact + 122;  // "d.<120 digits>"
    result.exponent = std::atoi(mantissaEnd + 1);

    int digits[significantDigits];
    digits[0] = exact[0] - '0';
    for (int i = 1; i < significantDigits; ++i) {
        digits[i] = exact[i + 1] - '0';
    }
    if (exact[significantDigits + 1] >= '5') {
        int i = significantDigits - 1;
        while (i >= 0 && digits[i] == 9) {
            digits[i--] = 0;
        }
        if (i < 0) {
            digits[0] = 1;  // 9999999.5 becomes 1000000 with the next exponent
            ++result.exponent;
        } else {
            ++digits[i];
        }
    }
    int count = significantDigits;
    while (count > 1 && digits[count - 1] == 0) {
        --count;
    }
    for (int i = 0; i < count; ++i) {
        result.digits[i] = static_cast<char>('0' + digits[i]);
    }
    result.count = count;
    return result;
}

class Writer {
public:
    explicit Writer(FormattedReal& target) : target_(target) {}
    void put(char character) { target_.text[target_.length++] = character; }
    void putDigits(const char* digits, int count) {
        for (int i = 0; i < count; ++i) {
            put(digits[i]);
        }
    }

private:
    FormattedReal& target_;
};

void writeFixed(Writer& out, const RoundedDigits& rounded, int scale) {
    const int integerDigits = rounded.count + scale;
    if (scale >= 0) {
        out.putDigits(rounded.digits, rounded.count);
        for (int i = 0; i < scale; ++i) {
            out.put('0');
        }
    } else if (integerDigits > 0) {
        out.putDigits(rounded.digits, integerDigits);
        out.put('.');
        out.putDigits(rounded.digits + integerDigits, -scale);
    } else {
        out.put('.');
        for (int i = 0; i < -integerDigits; ++i) {
            out.put('0');
        }
        out.putDigits(rounded.digits, rounded.count);
    }
}

void writeScientific(Writer& out, const RoundedDigits& rounded) {
    out.put(rounded.digits[0]);
    if (rounded.count > 1) {
        out.put('.');
        out.putDigits(rounded.digits + 1, rounded.count - 1);
    }
    out.put('E');
    out.put(rounded.exponent < 0 ? '-' : '+');
    const int exponent = std::abs(rounded.exponent);
    out.put(static_cast<char>('0' + exponent / 10));
    out.put(static_cast<char>('0' + exponent % 10));
}

}  // namespace

FormattedReal formatReal(float value) {
    FormattedReal result;
    Writer out(result);
    out.put(std::signbit(value) && value != 0.0f ? '-' : ' ');
    if (value == 0.0f || !std::isfinite(value)) {
        out.put('0');  // the line input never stores an infinite value
        return result;
    }
    const RoundedDigits rounded = roundToSevenDigits(std::fabs(value));
    // value = d1..dn times 10 to scale
    const int scale = rounded.exponent - (rounded.count - 1);
    if (scale >= -significantDigits && rounded.count + scale <= significantDigits) {
        writeFixed(out, rounded, scale);
    } else {
        writeScientific(out, rounded);
    }
    return result;
}

}  // namespace tessal
