// The explanation panel's text as a page shows it: its rows in UTF-8, one
// line each, without the blanks at their ends and without the empty rows
// at the bottom. Written into a buffer of fixed size, made before the run.
#pragma once

#include <cstddef>

#include "base/panel.h"

namespace tessal {

// Every row at its longest (three UTF-8 bytes a character) with its line
// break, and the closing zero.
inline constexpr std::size_t panelTextSize = panelRows * (panelColumns * 3 + 1) + 1;

// Writes the text, zero-terminated, and returns its length. A code the
// page cannot show as a character becomes a blank.
std::size_t writePanelText(const Panel& panel, char (&text)[panelTextSize]);

}  // namespace tessal
