// Test support: reading the text grid back from a picture, and running the
// program headless from a key script given as a string.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "base/framebuffer.h"
#include "bodies/body.h"
#include "support/headless_run.h"

namespace tessal::testing {

// The characters of text row `row` (1..25), each cell matched against the
// font exactly (colour 3 on 0); a cell that matches no glyph reads as '?'.
// Trailing blanks are dropped.
std::string textRow(const Framebuffer& picture, int row);

// True when the cell shows the character as written text does, colour 3 on 0.
bool cellShows(const Framebuffer& picture, int row, int column, int character);

struct RowText {
    int row;
    const char* text;
};

// Each listed row reads exactly as given.
void expectRows(const Framebuffer& picture, std::initializer_list<RowText> rows);

// Runs the key script headless; the script must parse.
RunResult runKeys(std::string_view keys);

// The body record of a headless run stopped where the key script ends.
Body bodyAfterKeys(std::string_view keys);

// Number of pixels of the given colour in a rectangle (inclusive bounds).
int countPixels(const Framebuffer& picture, int left, int top, int right, int bottom, int colour);

}  // namespace tessal::testing
