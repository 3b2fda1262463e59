// Printing texts and numbers on the text grid, and reading one number per
// typed line. A text or number that does not fit in the rest of the row
// starts on the next one, unless the cursor is in column 1.
#pragma once

#include <cstdint>
#include <optional>

#include "screen/graphics_screen.h"

namespace tessal {

void printText(GraphicsScreen& screen, const char* text);
// The text, then the line ended.
void printLine(GraphicsScreen& screen, const char* text);
// The number's printed form and one blank.
void printReal(GraphicsScreen& screen, float value);

// Writes the prompt and "? ", takes a typed line and ends it. A line that is
// not a number gets "?Redo from start" and the prompt again; one too large
// gets "Overflow" first.
float readReal(GraphicsScreen& screen, const char* prompt);
// One try of readReal: nothing when the line was refused, after the
// refusal's message (so the caller decides where the prompt comes again).
std::optional<float> readRealOnce(GraphicsScreen& screen, const char* prompt);
// As readReal, then rounded to a whole number; outside 16 bits is too large.
std::int16_t readInteger(GraphicsScreen& screen, const char* prompt);

}  // namespace tessal
