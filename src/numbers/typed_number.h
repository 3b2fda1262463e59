// A typed line becomes a number: blanks anywhere are skipped, then an
// optional sign, digits with at most one ".", and an exponent ("E" or "D",
// either case, with an optional sign and digits) or one of "%", "!", "#".
// No digits at all give 0. The value is the single-precision number nearest
// to the exact decimal value typed.
#pragma once

#include <cstddef>

namespace tessal {

enum class TypedNumberStatus { Valid, NotANumber, Overflow };

struct TypedNumber {
    TypedNumberStatus status = TypedNumberStatus::Valid;
    float value = 0.0f;
};

TypedNumber convertTypedNumber(const char* text, std::size_t length);

}  // namespace tessal
