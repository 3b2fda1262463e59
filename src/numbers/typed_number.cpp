#include "numbers/typed_number.h"

#include <cmath>
#include <cstdlib>

namespace tessal {

namespace {

// A line holds at most 255 characters, so its number, rewritten for
// strtof, fits with room for the sign, "0", "e" and the terminator.
constexpr std::size_t normalizedCapacity = 264;

bool isBlank(char character) {
    return character == ' ' || character == '\t';
}
bool isDigit(char character) {
    return character >= '0' && character <= '9';
}
bool isSign(char character) {
    return character == '+' || character == '-';
}

// The characters of the line without its blanks, read front to back.
class Reader {
public:
    Reader(const char* text, std::size_t length) : text_(text), length_(length) { skipBlanks(); }
    bool atEnd() const { return position_ >= length_; }
    char peek() const { return atEnd() ? '\0' : text_[position_]; }
    char take() {
        const char character = text_[position_++];
        skipBlanks();
        return character;
    }

private:
    void skipBlanks() {
        while (position_ < length_ && isBlank(text_[position_])) {
            ++position_;
        }
    }
    const char* text_;
    std::size_t length_;
    std::size_t position_ = 0;
};

class Normalized {
public:
    void put(char character) {
        if (length_ + 1 < normalizedCapacity) {
            text_[length_++] = character;
            text_[length_] = '\0';
        }
    }
    const char* text() const { return text_; }

private:
    char text_[normalizedCapacity] = {};
    std::size_t length_ = 0;
};

}  // namespace

TypedNumber convertTypedNumber(const char* text, std::size_t length) {
    Reader reader(text, length);
    Normalized number;
    if (isSign(reader.peek())) {
        number.put(reader.take());
    }
    bool anyDigit = false;
    bool point = false;
    number.put('0');  // "+" and "." alone read as 0; strtof then still sees a number
    while (isDigit(reader.peek()) || (reader.peek() == '.' && !point)) {
        const char character = reader.take();
        point = point || character == '.';
        anyDigit = anyDigit || character != '.';
        number.put(character);
    }
    const char marker = reader.peek();
    if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
        reader.take();
        number.put('e');
        if (isSign(reader.peek())) {
            number.put(reader.take());
        }
        number.put('0');  // "1E" reads as 1
        while (isDigit(reader.peek())) {
            number.put(reader.take());
        }
    } else if (marker == '%' || marker == '!' || marker == '#') {
        reader.take();
    }
    if (!reader.atEnd()) {
        return {TypedNumberStatus::NotANumber, 0.0f};
    }
    if (!anyDigit) {
        return {TypedNumberStatus::Valid, 0.0f};
    }
    // glibc's strtof rounds the exact decimal value once, to nearest.
    const float value = std::strtof(number.text(), nullptr);
    if (!(std::fabs(value) < 0x1p127f)) {
        return {TypedNumberStatus::Overflow, 0.0f};
    }
    return {TypedNumberStatus::Valid, value};
}

}  // namespace tessal
