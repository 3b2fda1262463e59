// Typing one line at the text cursor: characters overwrite (Ins toggles
// insert), a block marks the typing position, Left, Right, Backspace, Del,
// End, Ctrl+End and Esc edit, Enter takes the line. A line holds at most 255
// characters; more, and keys without a character other than the editing
// keys, beep and are ignored. A long line wraps like written text and
// scrolls the screen when it passes row 24.
#pragma once

#include <cstddef>

#include "screen/graphics_screen.h"

namespace tessal {

inline constexpr std::size_t maximumLineLength = 255;

struct TypedLine {
    char text[maximumLineLength + 1] = {};
    std::size_t length = 0;
};

// Returns once Enter is pressed, the cursor in the cell after the line's end
// and the block gone. Ctrl+C or Ctrl+Break raises "*Break*".
void editLine(GraphicsScreen& screen, TypedLine& line);

}  // namespace tessal
