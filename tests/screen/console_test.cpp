// Printing texts and numbers on the text grid (an item that does not fit in
// the rest of the row starts on the next one), and reading one number per
// typed line with its refusals "?Redo from start" and "Overflow".
#include "screen/console.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "base/program_stop.h"
#include "support/screen_text.h"
#include "support/scripted_screen.h"

namespace tessal::testing {
namespace {

// The tests print numbers and texts, or read typed numbers, on a scripted screen and then check
// two things: the row text read back from the picture, and where the cursor ended up. Each case
// builds its own ScriptedScreen, whose string holds the keys to be typed, so no text, cursor
// position or unread key carries over from one case to the next. The reading tests follow a typed
// line through prompt, echo, refusal and repeated prompt by checking successive rows from the top.
void expectCursor(const GraphicsScreen& screen, int row, int column) {
    EXPECT_EQ(screen.cursorRow(), row);
    EXPECT_EQ(screen.cursorColumn(), column);
}

TEST(PrintReal, WritesTheNumberAndOneBlank) {
    struct Printed {
        float value;
        const char* expected;
    };
    // The first character is a blank or the minus sign, the last is a blank. Seven digits still
    // print in full, eight switch to an exponent with the value rounded to seven digits: 12345678
    // gives 1.234568E+07. Likewise .0001234 prints as it is, while 0.00001234, which would need
    // eight places after the point, becomes 1.234E-05.
    const Printed table[] = {
        {1.0f, " 1 "},
        {150.0f, " 150 "},
        {-0.5f, "-.5 "},
        {60.001f, " 60.001 "},
        {1234567.0f, " 1234567 "},
        {12345678.0f, " 1.234568E+07 "},
        {0.0001234f, " .0001234 "},
        {0.00001234f, " 1.234E-05 "},
    };
    for (const Printed& printed : table) {
        ScriptedScreen scripted;
        GraphicsScreen& screen = scripted.screen;
        // The blank is written over what the row showed.
        const std::string before(40, 'x');
        // Filling the row with x makes the closing blank visible, because textRow drops blanks at
        // the end of a row. The forty characters also carry the cursor to row 2, so it has to be
        // put back before printing.
        writeTextAt(screen, 1, 1, before);
        screen.placeCursor(1, 1);
        printReal(screen, printed.value);
        const std::string expected = printed.expected;
        // For " 1 " the row must read those three characters followed by 37 x, which shows both
        // that the blank was written and that nothing after it was touched.
        EXPECT_EQ(textRow(screen.picture(), 1), expected + before.substr(expected.size()))
            << printed.value;
        expectCursor(screen, 1, static_cast<int>(expected.size()) + 1);
    }
}

// Rows 3 and 4 and the cursor after one item printed from row 3: a number
// (" 145 " takes five cells) or a text.
TEST(PrintItem, AnItemThatDoesNotFitStartsOnTheNextRowUnlessInColumn1) {
    // The table below keeps c_str() pointers into these two strings, so they have to outlive it
    // and stay unchanged.
    const std::string fortyFive = std::string(40, 'L') + "tail.";
    const std::string fortyF(40, 'F');
    // The number 145 needs five cells with its closing blank. From column 37 only four are left,
    // so it starts on row 4 and leaves the cursor in column 6. From column 36 it fills cells 36 to
    // 40, and the cursor goes straight on to row 4, column 1.
    const struct {
        const char* what;
        int column;
        const char* text;  // null: the number 145
        // Row texts are given without blanks at their end, so the closing blank of the number
        // shows only in the cursor column.
        std::string row3, row4;
        int cursorRow, cursorColumn;
    } cases[] = {
        {"145 with four cells left", 37, nullptr, "", " 145", 4, 6},
        {"145 that fits exactly", 36, nullptr, std::string(35, ' ') + " 145", "", 4, 1},
        // Longer than a row from column 1: wraps, no empty row.
        {"45 letters from column 1", 1, fortyFive.c_str(), std::string(40, 'L'), "tail.", 4, 6},
        {"40 letters from column 2", 2, fortyF.c_str(), "", fortyF, 5, 1},
        {"abc from column 39", 39, "abc", "", "abc", 4, 4},
        {"abc from column 38", 38, "abc", std::string(37, ' ') + "abc", "", 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedScreen scripted;
        GraphicsScreen& screen = scripted.screen;
        screen.placeCursor(3, c.column);
        if (c.text == nullptr) {
            printReal(screen, 145.0f);
        } else {
            printText(screen, c.text);
        }
        EXPECT_EQ(textRow(screen.picture(), 3), c.row3);
        EXPECT_EQ(textRow(screen.picture(), 4), c.row4);
        expectCursor(screen, c.cursorRow, c.cursorColumn);
    }
}

TEST(PrintText, ItemsFollowEachOtherOnTheRow) {
    ScriptedScreen scripted;
    GraphicsScreen& screen = scripted.screen;
    printText(screen, "Punkt");
    printReal(screen, 3.0f);
    // An empty text writes nothing and does not move the cursor: "Punkt" takes columns 1 to 5, " 3
    // " columns 6 to 8, and x still lands in column 9.
    printText(screen, "");
    printText(screen, "x");
    EXPECT_EQ(textRow(screen.picture(), 1), "Punkt 3 x");
    expectCursor(screen, 1, 10);
}

TEST(ReadInteger, RoundsTheTypedNumber) {
    ScriptedScreen scripted("2.5<Enter>");
    GraphicsScreen& screen = scripted.screen;
    // A half goes to 3 here; cutting off the fraction or rounding halves to the even number would
    // both give 2.
    EXPECT_EQ(readInteger(screen, "Auswahl"), 3);
    EXPECT_EQ(textRow(screen.picture(), 1), "Auswahl? 2.5");
    expectCursor(screen, 2, 1);
}

TEST(ReadReal, ReadsTheTypedNumberAfterThePrompt) {
    struct Reading {
        const char* keys;
        float expected;
    };
    // An empty line counts as 0, blanks between the characters are skipped, and an E without
    // digits after it leaves the number as it stands. Backspace takes the x away before the line
    // is read, so 99x is not refused.
    const Reading readings[] = {{"2.5<Enter>", 2.5f},
                                {"<Enter>", 0.0f},
                                {" - 1 2 . 5 <Enter>", -12.5f},
                                {"1E<Enter>", 1.0f},
                                {"99x<Backspace><Enter>", 99.0f}};
    for (const Reading& reading : readings) {
        ScriptedScreen scripted(reading.keys);
        // Exact comparison is fine because each expected value can be held by a float without
        // rounding.
        EXPECT_EQ(readReal(scripted.screen, "Wert"), reading.expected) << reading.keys;
        expectCursor(scripted.screen, 2, 1);
    }
}

TEST(ReadReal, ThePromptIsWrittenWithoutTheFitTest) {
    ScriptedScreen scripted("1<Enter>");
    GraphicsScreen& screen = scripted.screen;
    // Six cells are left from column 35. The prompt runs on over the row end after "Abcdef",
    // whereas printText would have moved all ten letters to row 2.
    screen.placeCursor(1, 35);
    EXPECT_EQ(readReal(screen, "Abcdefghij"), 1.0f);
    EXPECT_EQ(textRow(screen.picture(), 1), std::string(34, ' ') + "Abcdef");
    EXPECT_EQ(textRow(screen.picture(), 2), "ghij? 1");
    expectCursor(screen, 3, 1);
}

// What is refused is asked for again below the refusal: not a number with
// "?Redo from start", a number too large for a float with "Overflow" first.
TEST(ReadNumber, ARefusedLineIsAskedForAgain) {
    // A line is refused as a whole: "1,2" is not read as 1. 1E39 lies above the largest float,
    // about 3.4E38, so it is a number and gets "Overflow" before the redo line. An empty prompt
    // still shows "? ".
    const struct {
        const char* keys;
        bool integer;  // readInteger, else readReal
        const char* prompt;
        float value;
        std::vector<std::string> rows;
    } cases[] = {
        {"1,2<Enter>7<Enter>", false, "Wert", 7.0f, {"Wert? 1,2", "?Redo from start", "Wert? 7"}},
        {"1E39<Enter>1.5<Enter>",
         false,
         "",
         1.5f,
         {"? 1E39", "Overflow", "?Redo from start", "? 1.5"}},
        // Not a number is no overflow, for an integer either.
        {"1.2.3<Enter>4<Enter>",
         true,
         "Auswahl",
         4.0f,
         {"Auswahl? 1.2.3", "?Redo from start", "Auswahl? 4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ScriptedScreen scripted(c.keys);
        GraphicsScreen& screen = scripted.screen;
        if (c.integer) {
            EXPECT_EQ(readInteger(screen, c.prompt), static_cast<int>(c.value));
        } else {
            EXPECT_EQ(readReal(screen, c.prompt), c.value);
        }
        for (std::size_t row = 0; row < c.rows.size(); ++row) {
            EXPECT_EQ(textRow(screen.picture(), static_cast<int>(row) + 1), c.rows[row]);
        }
        // The Enter that ends the accepted line moves the cursor to column 1 of the row below the
        // last expected one.
        expectCursor(screen, static_cast<int>(c.rows.size()) + 1, 1);
    }
}

TEST(ReadInteger, OutsideSixteenBitsAfterRoundingGivesOverflowThenRedo) {
    struct Reading {
        const char* typed;
        bool overflow;
        int expected;  // when accepted
    };
    // The range is tested after rounding: 32767.4 becomes 32767 and is accepted, 32767.5 becomes
    // 32768 and is not. At the lower end -32768.4 becomes -32768, and -32768.5 becomes -32769. The
    // 0 in the overflow entries is not compared with anything.
    const Reading readings[] = {
        {"32767.4", false, 32767}, {"-32768.4", false, -32768}, {"32767.5", true, 0},
        {"-32768.5", true, 0},     {"40000", true, 0},          {"1E39", true, 0},
    };
    for (const Reading& reading : readings) {
        // The second line, -5, is there to answer the repeated prompt. When the first line is
        // accepted it stays unread, which the cursor on row 2 confirms.
        ScriptedScreen scripted(std::string(reading.typed) + "<Enter>-5<Enter>");
        GraphicsScreen& screen = scripted.screen;
        const int value = readInteger(screen, "Auswahl");
        EXPECT_EQ(textRow(screen.picture(), 1), std::string("Auswahl? ") + reading.typed);
        if (reading.overflow) {
            EXPECT_EQ(value, -5) << reading.typed;
            EXPECT_EQ(textRow(screen.picture(), 2), "Overflow") << reading.typed;
            EXPECT_EQ(textRow(screen.picture(), 3), "?Redo from start") << reading.typed;
            EXPECT_EQ(textRow(screen.picture(), 4), "Auswahl? -5") << reading.typed;
        } else {
            EXPECT_EQ(value, reading.expected) << reading.typed;
            expectCursor(screen, 2, 1);
        }
    }
}

TEST(ReadNumber, CtrlCAndCtrlBreakWhileTypingRaiseBreak) {
    const struct {
        const char* keys;
        bool integer;  // readInteger, else readReal
    } cases[] = {
        {"12<Ctrl+C>", false},
        {"12<Ctrl+Break>", false},
        {"<Ctrl+C>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        ScriptedScreen scripted(c.keys);
        try {
            if (c.integer) {
                readInteger(scripted.screen, "Auswahl");
            } else {
                readReal(scripted.screen, "Wert");
            }
            // Reached only when the read returns normally, which would otherwise let the case pass
            // without checking anything.
            ADD_FAILURE() << "did not raise";
        } catch (const ProgramError& error) {
            EXPECT_STREQ(error.message, "*Break*");
        }
    }
}

TEST(ReadReal, NoKeyLeftInAHeadlessRunStopsTheRun) {
    ScriptedScreen scripted("abc<Enter>");
    // The refused line uses up all keys, so the run ends while the second prompt is waiting for
    // input. That raises ProgramStop, not the ProgramError of a break.
    EXPECT_THROW(readReal(scripted.screen, "Wert"), ProgramStop);
    EXPECT_EQ(textRow(scripted.screen.picture(), 2), "?Redo from start");
    // Only the six characters of the prompt are compared, since the typing block still stands in
    // the cell after them.
    EXPECT_EQ(textRow(scripted.screen.picture(), 3).substr(0, 6), "Wert? ");
}

}  // namespace
}  // namespace tessal::testing
