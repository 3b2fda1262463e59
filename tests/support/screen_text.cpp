/*
 * Reads text back from a picture by comparing its 8 x 8 cells with the font, and runs key scripts
 * for the tests. textRow builds a line from cellCharacter, which tries characters through
 * cellShows until one fits. The two run functions differ in what they hand back: a run's result or
 * the program's body.
 */
#include "support/screen_text.h"

#include <gtest/gtest.h>

#include "screen/font.h"
#include "support/scripted_screen.h"

namespace tessal::testing {

bool cellShows(const Framebuffer& picture, int row, int column, int character) {
    for (int y = 0; y < 8; ++y) {
        const std::uint8_t bits = glyphRow(static_cast<std::uint8_t>(character), y);
        for (int x = 0; x < 8; ++x) {
            // Bit 7 is the leftmost pixel. Rows and columns count from 1, so the cell at row 2,
            // column 3 starts at pixel (16, 8).
            const int expected = ((bits >> (7 - x)) & 1) != 0 ? 3 : 0;
            if (picture.at((column - 1) * 8 + x, (row - 1) * 8 + y) != expected) {
                return false;
            }
        }
    }
    return true;
}

namespace {

// Printable characters are tried first, so they win over any other code with the same glyph.
char cellCharacter(const Framebuffer& picture, int row, int column) {
    for (int character = 32; character < 127; ++character) {
        if (cellShows(picture, row, column, character)) {
            return static_cast<char>(character);
        }
    }
    for (int character = 0; character < 256; ++character) {
        if (cellShows(picture, row, column, character)) {
            return static_cast<char>(character);
        }
    }
    return '?';
}

}  // namespace

std::string textRow(const Framebuffer& picture, int row) {
    std::string text;
    for (int column = 1; column <= 40; ++column) {
        text += cellCharacter(picture, row, column);
    }
    // In a blank row nothing is found, and npos + 1 wraps to 0, which erases the whole text.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

void expectRows(const Framebuffer& picture, std::initializer_list<RowText> rows) {
    for (const RowText& expected : rows) {
        EXPECT_EQ(textRow(picture, expected.row), expected.text) << "row " << expected.row;
    }
}

RunResult runKeys(std::string_view keys) {
    RunResult result;
    runHeadless(parsedScript(keys), result);
    return result;
}

Body bodyAfterKeys(std::string_view keys) {
    ScriptedScreen scripted(keys);
    Program program(scripted.screen);
    // The stop at the end of the keys is caught inside, so the program is still there to be asked
    // for its body.
    runUntilTheKeysEnd(program);
    return program.body();
}

int countPixels(const Framebuffer& picture, int left, int top, int right, int bottom, int colour) {
    int count = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            count += picture.at(column, row) == colour ? 1 : 0;
        }
    }
    return count;
}

}  // namespace tessal::testing
