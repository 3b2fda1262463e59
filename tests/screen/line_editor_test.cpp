// Typing one line: overwrite and insert, the editing keys, the 255-character
// limit and its beep, the block at the typing position, wrapping and
// scrolling like written text, and Ctrl+C / Ctrl+Break.
#include "screen/line_editor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/program_stop.h"
#include "screen/font.h"
#include "support/screen_text.h"
#include "support/scripted_screen.h"

namespace tessal::testing {
namespace {

// Scripted keys are fed to editLine, and the tests then compare the returned characters with what
// the picture shows and where the cursor stands. The returned line is read through its length, as
// this helper does. Enter ends a line and leaves the cursor behind its last character on the same
// row; a caller that wants a new row calls endLine. A script without Enter ends in ProgramStop
// with the block still on the screen, which lets a test look at the state in the middle of typing.
std::string typed(const TypedLine& line) {
    return std::string(line.text, line.length);
}

struct Editing {
    const char* keys;  // without the closing Enter
    const char* expected;
};

TEST(LineEditor, EditingKeysChangeTheLineAndWhatItShows) {
    // The typing position stays between the first character and the cell after the last, so a
    // fourth Left in "abc" changes nothing and X replaces the a. Backspace at the start and Del at
    // the end do nothing either. Ins switches back and forth: after two Lefts the X goes before
    // the b with one Ins and replaces it with two. Ctrl+End cuts from the typing position on, and
    // typing continues there.
    const Editing cases[] = {
        {"abc", "abc"},
        {"abc<Left><Left>X", "aXc"},  // overwrite
        {"abc<Left><Left><Ins>X", "aXbc"},
        {"abc<Left><Left><Ins><Ins>X", "aXc"},
        {"<Ins>abc<Left><Left>XY", "aXYbc"},
        {"abc<Left><Left><Left><Left>X", "Xbc"},
        {"abc<Right>d", "abcd"},
        {"abc<Left><Left><Left><Right>X", "aXc"},
        {"abc<Backspace>d", "abd"},
        {"abc<Left><Backspace>", "ac"},
        {"abc<Left><Left><Left><Backspace>X", "Xbc"},
        {"abc<Left><Left><Del>", "ac"},
        {"abc<Del>", "abc"},
        {"abc<Left><Left><End>d", "abcd"},
        {"abcdef<Left><Left><Left><Ctrl+End>", "abc"},
        {"abcdef<Left><Left><Left><Ctrl+End>X", "abcX"},
        {"abcdef<Left><Left><Left><Ctrl+End><Left>X", "abX"},
        {"abc<Esc>", ""},
        {"abc<Left><Esc>de", "de"},
        {"abcdef<Backspace><Backspace><Backspace>", "abc"},
    };
    for (const Editing& editing : cases) {
        // Enter takes the whole line wherever the typing position is; it does not cut off what
        // stands to the right.
        ScriptedScreen scripted(std::string(editing.keys) + "<Enter>");
        TypedLine line;
        editLine(scripted.screen, line);
        const std::string expected = editing.expected;
        EXPECT_EQ(typed(line), expected) << editing.keys;
        // What a longer earlier state of the line showed is gone, and so is the block.
        EXPECT_EQ(textRow(scripted.screen.picture(), 1), expected) << editing.keys;
        // A block left behind on an empty line, as after Esc, would show up here as pixels in
        // colour 3.
        EXPECT_EQ(countPixels(scripted.screen.picture(), 0, 0, 319, 199, 3) > 0, !expected.empty())
            << editing.keys;
        EXPECT_EQ(scripted.screen.cursorRow(), 1) << editing.keys;
        // The cursor ends behind the last character, not at the typing position: "abc" with two
        // Lefts and X still ends in column 4.
        EXPECT_EQ(scripted.screen.cursorColumn(), static_cast<int>(expected.size()) + 1)
            << editing.keys;
        // Moving or deleting against either end of the line is silent.
        EXPECT_EQ(scripted.headless.beeps(), 0) << editing.keys;
    }
}

TEST(LineEditor, EachLineStartsInOverwrite) {
    // The first line ends with insert switched on. If that carried over, the X in the second line
    // would give "aXbc" instead of replacing the b.
    ScriptedScreen scripted("<Ins>x<Enter>abc<Left><Left>X<Enter>");
    TypedLine first;
    editLine(scripted.screen, first);
    // editLine stays on the row it typed in, so without this the second line would start right
    // behind the x on row 1.
    scripted.screen.endLine();
    TypedLine second;
    editLine(scripted.screen, second);
    EXPECT_EQ(typed(first), "x");
    EXPECT_EQ(typed(second), "aXc");
    EXPECT_EQ(textRow(scripted.screen.picture(), 2), "aXc");
}

TEST(LineEditor, KeysWithoutACharacterBeepAndAreIgnored) {
    ScriptedScreen scripted("ab<Left><Up><Down><Home><F1><F10>X<Enter>");
    TypedLine line;
    editLine(scripted.screen, line);
    // X replaces the b, so none of the ignored keys moved the typing position or put anything into
    // the line.
    EXPECT_EQ(typed(line), "aX");
    EXPECT_EQ(textRow(scripted.screen.picture(), 1), "aX");
    // One beep each for Up, Down, Home, F1 and F10; Left and the letters add none.
    EXPECT_EQ(scripted.headless.beeps(), 5);
}

TEST(LineEditor, HoldsAtMost255Characters) {
    // The 256th character beeps; so does an insert into the full line, while
    // overwriting inside it still works.
    ScriptedScreen scripted(std::string(255, 'a') + "b<Left><Ins>c<Ins>d<Enter>");
    TypedLine line;
    editLine(scripted.screen, line);
    // The b is refused, Left goes back onto the last a, and the c is refused while inserting.
    // After the second Ins the d replaces that last a, leaving 254 a and one d.
    EXPECT_EQ(typed(line), std::string(254, 'a') + "d");
    EXPECT_EQ(scripted.headless.beeps(), 2);
    // 255 cells from (1, 1): six full rows and 15 on the seventh.
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(textRow(scripted.screen.picture(), row), std::string(40, 'a')) << row;
    }
    EXPECT_EQ(textRow(scripted.screen.picture(), 7), std::string(14, 'a') + "d");
    EXPECT_EQ(scripted.screen.cursorRow(), 7);
    EXPECT_EQ(scripted.screen.cursorColumn(), 16);
}

// The line typed from row 5, column 10 while the run ends without an Enter:
// each listed cell shows its character as written text does, or not (the
// block stands there).
TEST(LineEditor, TheBlockMarksTheTypingPosition) {
    // plain is false where the cell must differ from the character as normally written, which is
    // how the block is recognised without fixing its shape.
    struct Cell {
        int column;
        char character;
        bool plain;
    };
    const struct {
        const char* what;
        const char* keys;
        std::vector<Cell> cells;
    } cases[] = {
        {"at the end of the line", "ab", {{10, 'a', true}, {11, 'b', true}, {12, ' ', false}}},
        {"moved back over the b", "ab<Left>", {{10, 'a', true}, {11, 'b', false}, {12, ' ', true}}},
        {"inserting, before anything is typed", "<Ins>", {{10, ' ', false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedScreen scripted(c.keys);
        scripted.screen.placeCursor(5, 10);
        TypedLine line;
        // The keys run out before an Enter, so the call ends by exception and the block is still
        // there for the checks below.
        EXPECT_THROW(editLine(scripted.screen, line), ProgramStop);
        for (const Cell& cell : c.cells) {
            EXPECT_EQ(cellShows(scripted.screen.picture(), 5, cell.column, cell.character),
                      cell.plain)
                << "column " << cell.column;
        }
    }
}

TEST(LineEditor, TheBlockIsGoneAfterEnter) {
    ScriptedScreen scripted("ab<Left><Enter>");
    scripted.screen.placeCursor(5, 10);
    TypedLine line;
    editLine(scripted.screen, line);
    EXPECT_EQ(typed(line), "ab");
    EXPECT_EQ(textRow(scripted.screen.picture(), 5), std::string(9, ' ') + "ab");
    // Cells 10 and 11 of row 5 cover pixel columns 72 to 87 and pixel rows 32 to 39. Only pixels
    // of colour 3 inside them may differ from colour 0, so no trace of the block can be left
    // anywhere.
    EXPECT_EQ(countPixels(scripted.screen.picture(), 0, 0, 319, 199, 0),
              320 * 200 - countPixels(scripted.screen.picture(), 72, 32, 87, 39, 3));
    EXPECT_EQ(scripted.screen.cursorRow(), 5);
    EXPECT_EQ(scripted.screen.cursorColumn(), 12);
}

// The characters 'a', 'b', ... of a line of the given length.
std::string sampleLine(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
        // The letters start again after z. Neighbouring cells always differ, so a character lost
        // or shifted at a row end shows up.
        text += static_cast<char>('a' + i % 26);
    }
    return text;
}

// Gives each row its own number, so that a scroll too many or too few can be seen. The texts are
// at most two characters long, so writing row 25 does not itself cause a scroll.
void numberRows(GraphicsScreen& screen) {
    for (int row = 1; row <= textRows; ++row) {
        writeTextAt(screen, row, 1, std::to_string(row));
    }
}

TEST(LineEditor, LongLineWrapsAndScrollsLikeWrittenText) {
    struct Start {
        int row, column, length;
    };
    // From row 25, column 35, ten characters put six into columns 35 to 40 and the other four at
    // the start of row 24, after rows 1 to 24 have scrolled.
    const Start starts[] = {
        {24, 1, 5},
        {24, 1, 40},
        {24, 1, 45},
        {24, 1, 80},
        {24, 1, 255},
        {22, 35, 50},
        {20, 1, 255},
        {1, 1, 255},
        {23, 38, 5},
        // Row 25 keeps what fits in it; the rest goes on from row 24, column 1.
        {25, 1, 45},
        {25, 35, 10},
        {25, 30, 5},
        {25, 40, 1},
        {25, 1, 255},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE("from " + std::to_string(start.row) + ", " + std::to_string(start.column) +
                     ", " + std::to_string(start.length) + " characters");
        const std::string text = sampleLine(start.length);

        // This screen is the model: the same text written directly from the same cell. The edited
        // screen has to end up identical in cursor and picture.
        ScriptedScreen written;
        numberRows(written.screen);
        writeTextAt(written.screen, start.row, start.column, text);

        ScriptedScreen edited(text + "<Enter>");
        numberRows(edited.screen);
        // Numbering the rows moves the cursor, so it can only be placed afterwards.
        edited.screen.placeCursor(start.row, start.column);
        TypedLine line;
        editLine(edited.screen, line);

        EXPECT_EQ(typed(line), text);
        EXPECT_EQ(edited.screen.cursorRow(), written.screen.cursorRow());
        EXPECT_EQ(edited.screen.cursorColumn(), written.screen.cursorColumn());
        for (int row = 1; row <= textRows; ++row) {
            EXPECT_EQ(textRow(edited.screen.picture(), row), textRow(written.screen.picture(), row))
                << "row " << row;
        }
        // The loop above names the row that differs; this also catches single pixels and colours
        // that reading back the text might miss.
        EXPECT_EQ(std::memcmp(edited.screen.picture().pixels, written.screen.picture().pixels,
                              sizeof written.screen.picture().pixels),
                  0);
    }
}

TEST(LineEditor, CtrlCAndCtrlBreakRaiseBreak) {
    // The cd<Enter> after the break would let editLine return normally if the break were ignored,
    // and the case would then be reported as a failure.
    for (const char* keys : {"ab<Ctrl+C>cd<Enter>", "ab<Ctrl+Break>cd<Enter>", "<Ctrl+C>"}) {
        ScriptedScreen scripted(keys);
        TypedLine line;
        try {
            editLine(scripted.screen, line);
            ADD_FAILURE() << keys << " did not raise";
        } catch (const ProgramError& error) {
            EXPECT_STREQ(error.message, "*Break*") << keys;
        }
    }
    // The line stays as typed, without its block.
    ScriptedScreen scripted("ab<Ctrl+C>");
    TypedLine line;
    EXPECT_THROW(editLine(scripted.screen, line), ProgramError);
    EXPECT_TRUE(cellShows(scripted.screen.picture(), 1, 1, 'a'));
    EXPECT_TRUE(cellShows(scripted.screen.picture(), 1, 2, 'b'));
    // The block stood in this cell while typing, so it must have been removed before the exception
    // left editLine.
    EXPECT_TRUE(cellShows(scripted.screen.picture(), 1, 3, ' '));
}

}  // namespace
}  // namespace tessal::testing
