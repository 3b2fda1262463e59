// Feeds arbitrary single-precision bit patterns to the printed form of
// numbers. The text is at most 13 characters, a sign place first, only
// digits, ".", "E" and signs; for a finite value it lies within half a unit
// of the seventh digit of the value, and typed back (below 2^127, where a
// typed line can hold it) it gives the float nearest to it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numbers/format_real.h"
#include "numbers/typed_number.h"
#include "seven_digits.h"

namespace {

// Shape of the text: sign place, digits with at most one ".", and at most
// seven digits before an optional "E", a sign and two digits.
bool wellFormed(const char* text, std::size_t length) {
    if (length < 2 || length > 13 || (text[0] != ' ' && text[0] != '-')) {
        return false;
    }
    std::size_t at = 1;
    int digits = 0;
    bool point = false;
    for (; at < length && text[at] != 'E'; ++at) {
        if (text[at] == '.' && !point) {
            point = true;
        } else if (text[at] >= '0' && text[at] <= '9') {
            ++digits;
        } else {
            return false;
        }
    }
    if (digits < 1 || digits > 7) {
        return false;
    }
    if (at == length) {
        return true;
    }
    return length - at == 4 && (text[at + 1] == '+' || text[at + 1] == '-') &&
           text[at + 2] >= '0' && text[at + 2] <= '9' && text[at + 3] >= '0' && text[at + 3] <= '9';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size != sizeof(float)) {
        return 0;
    }
    float value;
    std::memcpy(&value, data, sizeof value);
    const tessal::FormattedReal printed = tessal::formatReal(value);
    if (printed.length > 13 || !wellFormed(printed.text, printed.length)) {
        std::abort();
    }
    if (!std::isfinite(value)) {
        return 0;
    }
    if ((printed.text[0] == '-') != (value < 0.0f)) {
        std::abort();
    }

    const double shown = tessal::fuzzing::shownValue(printed);
    if (shown != 0.0) {
        const double halfUnit = tessal::fuzzing::halfUnitOfSeventhDigit(shown);
        if (std::fabs(shown - static_cast<double>(value)) >
            halfUnit + tessal::fuzzing::slack(shown)) {
            std::abort();
        }
    } else if (value != 0.0f) {
        std::abort();
    }

    // Only numbers below 2^127 can be typed; larger ones come from no line.
    if (!(std::fabs(value) < 0x1p127f) || tessal::fuzzing::printsAboveTheLimit(printed)) {
        return 0;
    }
    // Typed back, the text gives the float nearest to it. (Not always the
    // same text: 1.00000006E+28 prints as 1E+28, whose nearest float lies
    // below 1E+28 and prints as 9.999999E+27.)
    const tessal::TypedNumber typed = tessal::convertTypedNumber(printed.text, printed.length);
    if (typed.status != tessal::TypedNumberStatus::Valid ||
        std::fabs(static_cast<double>(typed.value) - shown) >
            tessal::fuzzing::halfStepAbove(typed.value) + tessal::fuzzing::slack(shown)) {
        std::abort();
    }
    return 0;
}
