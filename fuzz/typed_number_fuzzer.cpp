// Feeds arbitrary typed lines (up to the 255 characters a line holds) to the
// conversion of typed numbers. A number taken is finite and below 2^127; its
// printed form reads back to a value within its seven digits; and blanks,
// skipped anywhere, change nothing.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "numbers/format_real.h"
#include "numbers/typed_number.h"
#include "screen/line_editor.h"
#include "seven_digits.h"

namespace {

using tessal::TypedNumber;
using tessal::TypedNumberStatus;

bool sameResult(const TypedNumber& a, const TypedNumber& b) {
    // Compared bit for bit: -0 and 0 print differently.
    return a.status == b.status && std::memcmp(&a.value, &b.value, sizeof a.value) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > tessal::maximumLineLength) {
        return 0;
    }
    // An exact-size copy, so that reading past the line is caught.
    char* const line = new char[size > 0 ? size : 1];
    std::memcpy(line, data, size);
    const TypedNumber number = tessal::convertTypedNumber(line, size);

    char withoutBlanks[tessal::maximumLineLength];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (line[i] != ' ' && line[i] != '\t') {
            withoutBlanks[kept++] = line[i];
        }
    }
    delete[] line;
    if (!sameResult(number, tessal::convertTypedNumber(withoutBlanks, kept))) {
        std::abort();
    }

    if (number.status != TypedNumberStatus::Valid) {
        if (number.value != 0.0f) {
            std::abort();
        }
        return 0;
    }
    if (!std::isfinite(number.value) || !(std::fabs(number.value) < 0x1p127f)) {
        std::abort();
    }
    const tessal::FormattedReal printed = tessal::formatReal(number.value);
    if (tessal::fuzzing::printsAboveTheLimit(printed)) {
        return 0;
    }
    // Read back, the printed form misses the value by at most half a unit
    // of its seventh digit plus the rounding of the reading.
    const TypedNumber readBack = tessal::convertTypedNumber(printed.text, printed.length);
    const double shown = tessal::fuzzing::shownValue(printed);
    const double bound = (shown != 0.0 ? tessal::fuzzing::halfUnitOfSeventhDigit(shown) : 0.0) +
                         tessal::fuzzing::halfStepAbove(readBack.value) +
                         tessal::fuzzing::slack(shown);
    if (readBack.status != TypedNumberStatus::Valid ||
        std::fabs(static_cast<double>(readBack.value) - static_cast<double>(number.value)) >
            bound) {
        std::abort();
    }
    return 0;
}
