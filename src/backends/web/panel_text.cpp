/*
 * Trims the panel from the bottom and each row from the right, then encodes what is left. Nothing
 * here checks for room: panelTextSize covers full rows of three-byte characters.
 */
#include "backends/web/panel_text.h"

#include <cstdint>

#include "keys/code_page.h"

namespace tessal {

namespace {

// Unicode below U+10000 in UTF-8: all the code page holds.
std::size_t putUtf8(char32_t character, char* out) {
    if (character < 0x80) {
        out[0] = static_cast<char>(character);
        return 1;
    }
    // Two bytes carry 5 and 6 bits: U+00FC becomes 0xC3 0xBC.
    if (character < 0x800) {
        out[0] = static_cast<char>(0xC0 | (character >> 6));
        out[1] = static_cast<char>(0x80 | (character & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | (character >> 12));
    out[1] = static_cast<char>(0x80 | ((character >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (character & 0x3F));
    return 3;
}

int usedColumns(const std::uint8_t (&row)[panelColumns]) {
    int columns = panelColumns;
    // A row of blanks gives 0, by which writePanelText drops it at the bottom.
    while (columns > 0 && row[columns - 1] == ' ') {
        --columns;
    }
    return columns;
}

}  // namespace

std::size_t writePanelText(const Panel& panel, char (&text)[panelTextSize]) {
    int rows = panelRows;
    while (rows > 0 && usedColumns(panel.text[rows - 1]) == 0) {
        --rows;
    }
    std::size_t length = 0;
    for (int row = 0; row < rows; ++row) {
        const int columns = usedColumns(panel.text[row]);
        for (int column = 0; column < columns; ++column) {
            const auto character = unicodeOfCharacter(panel.text[row][column]);
            length += putUtf8(character ? *character : U' ', text + length);
        }
        // Breaks stand only between rows, so an empty panel gives "" and length 0, while an empty
        // row in the middle keeps its line.
        if (row + 1 < rows) {
            text[length++] = '\n';
        }
    }
    text[length] = '\0';
    return length;
}

}  // namespace tessal
