#include "numbers/exact_real_text.h"

#include <cstdio>
#include <cstring>

#include "numbers/typed_number.h"

namespace tessal {

ExactRealText exactRealText(float value) {
    ExactRealText result;
    // Nine significant digits always find the value again; fewer often do,
    // and the first that does is the one a person would type.
    for (int digits = 1; digits <= 9; ++digits) {
        const int length = std::snprintf(result.text, sizeof result.text, "%.*g", digits,
                                         static_cast<double>(value));
        result.length = length > 0 ? static_cast<std::size_t>(length) : 0;
        const TypedNumber back = convertTypedNumber(result.text, result.length);
        if (back.status == TypedNumberStatus::Valid &&
            std::memcmp(&back.value, &value, sizeof value) == 0) {
            break;
        }
    }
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
    if (!isPlainNumber(text)) {
        return PlainNumberStatus::NotANumber;
    }
    const TypedNumber number = convertTypedNumber(text.data(), text.size());
    if (number.status != TypedNumberStatus::Valid) {
        return PlainNumberStatus::TooLarge;
    }
    value = number.value;
    return PlainNumberStatus::Valid;
}

}  // namespace tessal
