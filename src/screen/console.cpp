/*
 * Writes texts and numbers cell by cell through the screen's cursor, and turns typed lines into
 * numbers. Each reading function goes through the same three steps: prompt and edit a line,
 * convert it, and let refuse print the message for a bad status. The functions that must return a
 * number repeat those steps until a line is accepted.
 */
#include "screen/console.h"

#include <cstring>

#include "numbers/format_real.h"
#include "numbers/round_to_integer.h"
#include "numbers/typed_number.h"
#include "screen/line_editor.h"

namespace tessal {

namespace {

void printItem(GraphicsScreen& screen, const char* text, std::size_t length) {
    // The cursor's own cell is still free, hence the + 1: in column 38 of 40 three cells are left,
    // so three characters stay on the row and four move to the next. In column 1 a longer item
    // just wraps.
    const int columnsLeft = textColumns - screen.cursorColumn() + 1;
    const auto roomLeft = static_cast<std::size_t>(columnsLeft);
    if (length > roomLeft && screen.cursorColumn() != 1) {
        screen.endLine();
    }
    for (std::size_t i = 0; i < length; ++i) {
        screen.writeChar(static_cast<std::uint8_t>(text[i]));
    }
}

TypedNumber readTypedNumber(GraphicsScreen& screen, const char* prompt) {
    for (const char* character = prompt; *character != '\0'; ++character) {
        screen.writeChar(static_cast<std::uint8_t>(*character));
    }
    screen.writeChar('?');
    screen.writeChar(' ');
    TypedLine line;
    editLine(screen, line);
    screen.endLine();
    return convertTypedNumber(line.text, line.length);
}

// Prints what the line input says of a refused line; true if it was refused.
bool refuse(GraphicsScreen& screen, TypedNumberStatus status) {
    if (status == TypedNumberStatus::Valid) {
        return false;
    }
    // An overflow gets both lines, since it goes on to the redo message below.
    if (status == TypedNumberStatus::Overflow) {
        printLine(screen, "Overflow");
    }
    printLine(screen, "?Redo from start");
    return true;
}

}  // namespace

void printText(GraphicsScreen& screen, const char* text) {
    printItem(screen, text, std::strlen(text));
}

void printLine(GraphicsScreen& screen, const char* text) {
    printText(screen, text);
    screen.endLine();
}

void printReal(GraphicsScreen& screen, float value) {
    FormattedReal number = formatReal(value);
    // The blank belongs to the item when the fit is judged: a five-character number with five
    // cells left moves to the next row.
    number.text[number.length++] = ' ';
    printItem(screen, number.text, number.length);
}

float readReal(GraphicsScreen& screen, const char* prompt) {
    for (;;) {
        if (const std::optional<float> value = readRealOnce(screen, prompt)) {
            return *value;
        }
    }
}

std::optional<float> readRealOnce(GraphicsScreen& screen, const char* prompt) {
    const TypedNumber number = readTypedNumber(screen, prompt);
    if (refuse(screen, number.status)) {
        return std::nullopt;
    }
    return number.value;
}

std::int16_t readInteger(GraphicsScreen& screen, const char* prompt) {
    for (;;) {
        TypedNumber number = readTypedNumber(screen, prompt);
        // The range is tested before rounding, so 40000 becomes an overflow here and never reaches
        // roundToInteger.
        if (number.status == TypedNumberStatus::Valid && !roundsIntoSixteenBits(number.value)) {
            number.status = TypedNumberStatus::Overflow;
        }
        if (!refuse(screen, number.status)) {
            return roundToInteger(number.value);
        }
    }
}

}  // namespace tessal
