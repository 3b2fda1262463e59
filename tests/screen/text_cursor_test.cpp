// The text grid and its cursor: writing characters into cells, going to the
// next row, scrolling rows 1..24 (row 25 never scrolls), placing the cursor
// and clearing the screen.
#include <gtest/gtest.h>

#include <string>

#include "base/program_stop.h"
#include "screen/font.h"
#include "support/screen_text.h"
#include "support/scripted_screen.h"

namespace tessal::testing {
namespace {

// The tests write characters, end lines and place the cursor, then check the cursor and the pixels
// or row texts of the picture. To make changes visible they first fill the screen with one colour
// or label each row, and then place the cursor, since writing the labels moves it. Writing in
// column 40 and ending a line both lead to the next row, and from rows 24 and 25 that step scrolls
// rows 1 to 24 and leaves the cursor at row 24, column 1.
void fillScreen(GraphicsScreen& screen, std::uint8_t colour) {
    for (int row = 0; row < screenHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            screen.setPixel(column, row, colour);
        }
    }
}

// Row r shows a letter of its own in column 1 and the row's number after it,
// so that a scroll shows which row went where.
std::string numberedRowText(int row) {
    // Row 1 gives "A1", row 24 "X24" and row 25 "Y25".
    return std::string(1, static_cast<char>('A' + row - 1)) + std::to_string(row);
}

void numberAllRows(GraphicsScreen& screen) {
    for (int row = 1; row <= textRows; ++row) {
        writeTextAt(screen, row, 1, numberedRowText(row));
    }
}

// After one scroll row 1 shows "B2" and row 23 shows "X24". Row 25 is left to the caller, because
// its expected text differs between the tests.
void expectScrolledOnce(const Framebuffer& picture) {
    for (int row = 1; row <= 23; ++row) {
        EXPECT_EQ(textRow(picture, row), numberedRowText(row + 1)) << "row " << row;
    }
    // Text row 24 covers pixel rows 184 to 191. Counting pixels also finds remains that do not
    // form a character.
    EXPECT_EQ(countPixels(picture, 0, 184, 319, 191, 0), 320 * 8) << "row 24 is not empty";
}

TEST(TextCursor, WriteCharDrawsTheGlyphOverTheWholeCellOnly) {
    ScriptedScreen scripted;
    GraphicsScreen& screen = scripted.screen;
    // Colour 2 is used neither for the glyph nor for its background, so every pixel the write did
    // not touch can be recognised.
    fillScreen(screen, 2);
    screen.placeCursor(3, 5);
    screen.writeChar('A');

    const Framebuffer& picture = screen.picture();
    // Cell (3, 5) covers pixel rows 16..23 and columns 32..39.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The highest bit of a glyph row is its leftmost pixel, hence 7 - x.
            const bool set = ((glyphRow('A', y) >> (7 - x)) & 1) != 0;
            EXPECT_EQ(picture.at(32 + x, 16 + y), set ? 3 : 0) << "x " << x << ", y " << y;
        }
    }
    // If the font gave an empty glyph, the loop above would accept an all-background cell; this
    // makes sure that something was drawn.
    EXPECT_GT(countPixels(picture, 32, 16, 39, 23, 3), 0);
    EXPECT_EQ(countPixels(picture, 0, 0, 319, 199, 2), 320 * 200 - 64);

    // The write moved the cursor on to column 6, so it has to return to the same cell before the
    // blank can overwrite the letter.
    screen.placeCursor(3, 5);
    screen.writeChar(' ');
    EXPECT_EQ(countPixels(picture, 32, 16, 39, 23, 0), 64);
}

TEST(TextCursor, WriteCharMovesRightAndAfterColumn40ToTheNextRow) {
    ScriptedScreen scripted;
    GraphicsScreen& screen = scripted.screen;
    screen.writeChar('x');
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 2);

    // y goes into column 39 and z into column 40. The cursor moves to row 6 as soon as z is
    // written, without waiting for another character.
    writeTextAt(screen, 5, 39, "yz");
    EXPECT_EQ(screen.cursorRow(), 6);
    EXPECT_EQ(screen.cursorColumn(), 1);
    screen.writeChar('w');
    EXPECT_EQ(textRow(screen.picture(), 5), std::string(38, ' ') + "yz");
    EXPECT_EQ(textRow(screen.picture(), 6), "w");
}

TEST(TextCursor, FortyCharactersThenEndLineLeaveAnEmptyRow) {
    ScriptedScreen scripted;
    GraphicsScreen& screen = scripted.screen;
    const std::string full(40, '#');
    writeTextAt(screen, 1, 1, full);
    // The fortieth character has already moved the cursor to row 2, so endLine goes on from there
    // to row 3 and row 2 stays empty.
    screen.endLine();
    screen.writeChar('n');
    EXPECT_EQ(textRow(screen.picture(), 1), full);
    EXPECT_EQ(textRow(screen.picture(), 2), "");
    EXPECT_EQ(textRow(screen.picture(), 3), "n");
}

TEST(TextCursor, EndLineGoesToColumn1OfTheNextRow) {
    ScriptedScreen scripted;
    GraphicsScreen& screen = scripted.screen;
    numberAllRows(screen);
    // Row 23 is the last row whose line end does not scroll; the loop below confirms that all
    // labels stay where they were.
    screen.placeCursor(23, 17);
    screen.endLine();
    EXPECT_EQ(screen.cursorRow(), 24);
    EXPECT_EQ(screen.cursorColumn(), 1);
    for (int row = 1; row <= textRows; ++row) {
        EXPECT_EQ(textRow(screen.picture(), row), numberedRowText(row)) << "row " << row;
    }
}

TEST(TextCursor, EndLineFromRow24Or25ScrollsRows1To24) {
    // From row 25 the cursor goes up to row 24 rather than staying, because row 25 takes no part
    // in the scroll.
    for (const int startRow : {24, 25}) {
        SCOPED_TRACE("end of line on row " + std::to_string(startRow));
        ScriptedScreen scripted;
        GraphicsScreen& screen = scripted.screen;
        numberAllRows(screen);
        screen.placeCursor(startRow, 10);
        screen.endLine();
        EXPECT_EQ(screen.cursorRow(), 24);
        EXPECT_EQ(screen.cursorColumn(), 1);
        expectScrolledOnce(screen.picture());
        EXPECT_EQ(textRow(screen.picture(), 25), numberedRowText(25));
    }
}

TEST(TextCursor, CharacterInRow25Column40ScrollsRows1To24) {
    ScriptedScreen scripted;
    GraphicsScreen& screen = scripted.screen;
    numberAllRows(screen);
    writeTextAt(screen, 25, 40, "!");
    EXPECT_EQ(screen.cursorRow(), 24);
    EXPECT_EQ(screen.cursorColumn(), 1);
    expectScrolledOnce(screen.picture());
    // The label takes three cells and 36 blanks reach column 39, so the mark stands in column 40
    // of a row that has not moved.
    EXPECT_EQ(textRow(screen.picture(), 25), numberedRowText(25) + std::string(36, ' ') + "!");
}

TEST(TextCursor, ScrollMovesEveryPixelOfRows2To24UpOneRow) {
    ScriptedScreen scripted;
    GraphicsScreen& screen = scripted.screen;
    screen.setPixel(5, 3, 1);      // text row 1: gone
    screen.setPixel(100, 30, 2);   // text row 4: to pixel row 22
    screen.setPixel(319, 191, 3);  // text row 24: to pixel row 183
    screen.setPixel(7, 195, 1);    // text row 25: stays
    // Ending a line on row 24 is what sets off the single scroll of eight pixel rows.
    screen.placeCursor(24, 1);
    screen.endLine();

    const Framebuffer& picture = screen.picture();
    EXPECT_EQ(picture.at(100, 22), 2);
    EXPECT_EQ(picture.at(319, 183), 3);
    EXPECT_EQ(picture.at(7, 195), 1);
    // Just the three pixels checked above may be left. The one from text row 1 is gone, and the
    // scroll made no second copy of any other.
    EXPECT_EQ(countPixels(picture, 0, 0, 319, 199, 0), 320 * 200 - 3);
}

TEST(TextCursor, PlaceCursorOutsideTheGridRaisesIllegalFunctionCall) {
    struct Cell {
        int row, column;
    };
    // Row and column are each tried just below and just above the grid. Counting starts at 1, so 0
    // is outside as well.
    const Cell outside[] = {{0, 1}, {26, 1}, {1, 0}, {1, 41}, {-1, 5}, {25, 41}, {0, 0}};
    for (const Cell& cell : outside) {
        ScriptedScreen scripted;
        GraphicsScreen& screen = scripted.screen;
        // A known position away from the start shows that a refused call leaves the cursor alone,
        // without moving even the coordinate that was valid.
        screen.placeCursor(7, 9);
        try {
            screen.placeCursor(cell.row, cell.column);
            ADD_FAILURE() << cell.row << ", " << cell.column << " did not raise";
        } catch (const ProgramError& error) {
            EXPECT_STREQ(error.message, "Illegal function call") << cell.row << ", " << cell.column;
        }
        EXPECT_EQ(screen.cursorRow(), 7);
        EXPECT_EQ(screen.cursorColumn(), 9);
    }

    const Cell corners[] = {{1, 1}, {1, 40}, {25, 1}, {25, 40}};
    for (const Cell& cell : corners) {
        ScriptedScreen scripted;
        GraphicsScreen& screen = scripted.screen;
        screen.placeCursor(cell.row, cell.column);
        EXPECT_EQ(screen.cursorRow(), cell.row);
        EXPECT_EQ(screen.cursorColumn(), cell.column);
        // From the corner at row 25, column 40 this write also scrolls rows 1 to 24, but row 25
        // keeps the letter where it was written.
        screen.writeChar('c');
        EXPECT_EQ(textRow(screen.picture(), cell.row).back(), 'c');
        // textRow drops blanks at the end of a row, so the length of the text equals the column of
        // its last character.
        EXPECT_EQ(textRow(screen.picture(), cell.row).size(),
                  static_cast<std::size_t>(cell.column));
    }
}

TEST(TextCursor, ClearScreenSetsEveryPixelToColour0AndTheCursorHome) {
    ScriptedScreen scripted;
    GraphicsScreen& screen = scripted.screen;
    fillScreen(screen, 3);
    screen.placeCursor(17, 23);
    screen.clearScreen();
    EXPECT_EQ(countPixels(screen.picture(), 0, 0, 319, 199, 0), 320 * 200);
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);

    // The screen is filled and the cursor moved once more; otherwise the state left by clearScreen
    // would satisfy the checks on enterGraphicsMode.
    fillScreen(screen, 1);
    screen.placeCursor(25, 40);
    screen.enterGraphicsMode();
    EXPECT_EQ(countPixels(screen.picture(), 0, 0, 319, 199, 0), 320 * 200);
    EXPECT_EQ(screen.cursorRow(), 1);
    EXPECT_EQ(screen.cursorColumn(), 1);
}

}  // namespace
}  // namespace tessal::testing
