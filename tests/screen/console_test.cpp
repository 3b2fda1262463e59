// Printing texts and numbers on the text grid (an item that does not fit in
// the rest of the row starts on the next one), and reading one number per
// typed line with its refusals "?Redo from start" and "Overflow".
#include "screen/console.h"

#include <gtest/gtest.h>

#include <string>

#include "base/program_stop.h"
#include "support/screen_text.h"
#include "support/scripted_screen.h"

namespace tessal::testing {
namespace {

void expectCursor(const GraphicsScreen& screen, int row, int column) {
    EXPECT_EQ(screen.cursorRow(), row);
    EXPECT_EQ(screen.cursorColumn(), column);
}

TEST(PrintReal, WritesTheNumberAndOneBlank) {
    struct Printed {
        float value;
        const char* expected;
    };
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
        writeTextAt(screen, 1, 1, before);
        screen.placeCursor(1, 1);
        printReal(screen, printed.value);
        const std::string expected = printed.expected;
        EXPECT_EQ(textRow(screen.picture(), 1), expected + before.substr(expected.size()))
            << printed.value;
        expectCursor(screen, 1, static_cast<int>(expected.size()) + 1);
    }
}

TEST(PrintReal, NumberThatDoesNotFitStartsOnTheNextRow) {
    ScriptedScreen scripted;
    GraphicsScreen& screen = scripted.screen;
    screen.placeCursor(3, 37);
    printReal(screen, 145.0f);  // " 145 " needs five cells, four are left
    EXPECT_EQ(textRow(screen.picture(), 3), "");
    EXPECT_EQ(textRow(screen.picture(), 4), " 145");
    expectCursor(screen, 4, 6);
}

TEST(PrintReal, NumberThatFitsExactlyStaysOnItsRow) {
    ScriptedScreen scripted;
    GraphicsScreen& screen = scripted.screen;
    screen.placeCursor(3, 36);
    printReal(screen, 145.0f);
    EXPECT_EQ(textRow(screen.picture(), 3), std::string(35, ' ') + " 145");
    EXPECT_EQ(textRow(screen.picture(), 4), "");
    expectCursor(screen, 4, 1);
}

TEST(PrintText, TextThatDoesNotFitStartsOnTheNextRowUnlessInColumn1) {
    const std::string fortyFive = std::string(40, 'L') + "tail.";
    {
        // Longer than a row from column 1: wraps, no empty row.
        ScriptedScreen scripted;
        GraphicsScreen& screen = scripted.screen;
        screen.placeCursor(3, 1);
        printText(screen, fortyFive.c_str());
        EXPECT_EQ(textRow(screen.picture(), 3), std::string(40, 'L'));
        EXPECT_EQ(textRow(screen.picture(), 4), "tail.");
        expectCursor(screen, 4, 6);
    }
    {
        ScriptedScreen scripted;
        GraphicsScreen& screen = scripted.screen;
        screen.placeCursor(3, 2);
        printText(screen, std::string(40, 'F').c_str());
        EXPECT_EQ(textRow(screen.picture(), 3), "");
        EXPECT_EQ(textRow(screen.picture(), 4), std::string(40, 'F'));
        expectCursor(screen, 5, 1);
    }
    {
        ScriptedScreen scripted;
        GraphicsScreen& screen = scripted.screen;
        screen.placeCursor(3, 39);
        printText(screen, "abc");
        EXPECT_EQ(textRow(screen.picture(), 3), "");
        EXPECT_EQ(textRow(screen.picture(), 4), "abc");
        expectCursor(screen, 4, 4);
    }
    {
        ScriptedScreen scripted;
        GraphicsScreen& screen = scripted.screen;
        screen.placeCursor(3, 38);
        printText(screen, "abc");
        EXPECT_EQ(textRow(screen.picture(), 3), std::string(37, ' ') + "abc");
        expectCursor(screen, 4, 1);
    }
}

TEST(PrintText, ItemsFollowEachOtherOnTheRow) {
    ScriptedScreen scripted;
    GraphicsScreen& screen = scripted.screen;
    printText(screen, "Punkt");
    printReal(screen, 3.0f);
    printText(screen, "");
    printText(screen, "x");
    EXPECT_EQ(textRow(screen.picture(), 1), "Punkt 3 x");
    expectCursor(screen, 1, 10);
}

TEST(ReadInteger, RoundsTheTypedNumber) {
    ScriptedScreen scripted("2.5<Enter>");
    GraphicsScreen& screen = scripted.screen;
    EXPECT_EQ(readInteger(screen, "Auswahl"), 3);
    EXPECT_EQ(textRow(screen.picture(), 1), "Auswahl? 2.5");
    expectCursor(screen, 2, 1);
}

TEST(ReadReal, ReadsTheTypedNumberAfterThePrompt) {
    struct Reading {
        const char* keys;
        float expected;
    };
    const Reading readings[] = {{"2.5<Enter>", 2.5f},
                                {"<Enter>", 0.0f},
                                {" - 1 2 . 5 <Enter>", -12.5f},
                                {"1E<Enter>", 1.0f},
                                {"99x<Backspace><Enter>", 99.0f}};
    for (const Reading& reading : readings) {
        ScriptedScreen scripted(reading.keys);
        EXPECT_EQ(readReal(scripted.screen, "Wert"), reading.expected) << reading.keys;
        expectCursor(scripted.screen, 2, 1);
    }
}

TEST(ReadReal, ThePromptIsWrittenWithoutTheFitTest) {
    ScriptedScreen scripted("1<Enter>");
    GraphicsScreen& screen = scripted.screen;
    screen.placeCursor(1, 35);
    EXPECT_EQ(readReal(screen, "Abcdefghij"), 1.0f);
    EXPECT_EQ(textRow(screen.picture(), 1), std::string(34, ' ') + "Abcdef");
    EXPECT_EQ(textRow(screen.picture(), 2), "ghij? 1");
    expectCursor(screen, 3, 1);
}

TEST(ReadReal, NotANumberIsRefusedAndAskedAgain) {
    ScriptedScreen scripted("1,2<Enter>7<Enter>");
    GraphicsScreen& screen = scripted.screen;
    EXPECT_EQ(readReal(screen, "Wert"), 7.0f);
    EXPECT_EQ(textRow(screen.picture(), 1), "Wert? 1,2");
    EXPECT_EQ(textRow(screen.picture(), 2), "?Redo from start");
    EXPECT_EQ(textRow(screen.picture(), 3), "Wert? 7");
    expectCursor(screen, 4, 1);
}

TEST(ReadReal, TooLargeGivesOverflowThenRedo) {
    ScriptedScreen scripted("1E39<Enter>1.5<Enter>");
    GraphicsScreen& screen = scripted.screen;
    EXPECT_EQ(readReal(screen, ""), 1.5f);
    EXPECT_EQ(textRow(screen.picture(), 1), "? 1E39");
    EXPECT_EQ(textRow(screen.picture(), 2), "Overflow");
    EXPECT_EQ(textRow(screen.picture(), 3), "?Redo from start");
    EXPECT_EQ(textRow(screen.picture(), 4), "? 1.5");
    expectCursor(screen, 5, 1);
}

TEST(ReadInteger, OutsideSixteenBitsAfterRoundingGivesOverflowThenRedo) {
    struct Reading {
        const char* typed;
        bool overflow;
        int expected;  // when accepted
    };
    const Reading readings[] = {
        {"32767.4", false, 32767}, {"-32768.4", false, -32768}, {"32767.5", true, 0},
        {"-32768.5", true, 0},     {"40000", true, 0},          {"1E39", true, 0},
    };
    for (const Reading& reading : readings) {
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

TEST(ReadInteger, NotANumberIsRefusedWithoutOverflow) {
    ScriptedScreen scripted("1.2.3<Enter>4<Enter>");
    GraphicsScreen& screen = scripted.screen;
    EXPECT_EQ(readInteger(screen, "Auswahl"), 4);
    EXPECT_EQ(textRow(screen.picture(), 2), "?Redo from start");
    EXPECT_EQ(textRow(screen.picture(), 3), "Auswahl? 4");
}

TEST(ReadReal, CtrlCAndCtrlBreakWhileTypingRaiseBreak) {
    for (const char* keys : {"12<Ctrl+C>", "12<Ctrl+Break>"}) {
        ScriptedScreen scripted(keys);
        try {
            readReal(scripted.screen, "Wert");
            ADD_FAILURE() << keys << " did not raise";
        } catch (const ProgramError& error) {
            EXPECT_STREQ(error.message, "*Break*") << keys;
        }
    }
    ScriptedScreen scripted("<Ctrl+C>");
    try {
        readInteger(scripted.screen, "Auswahl");
        ADD_FAILURE() << "did not raise";
    } catch (const ProgramError& error) {
        EXPECT_STREQ(error.message, "*Break*");
    }
}

TEST(ReadReal, NoKeyLeftInAHeadlessRunStopsTheRun) {
    ScriptedScreen scripted("abc<Enter>");
    EXPECT_THROW(readReal(scripted.screen, "Wert"), ProgramStop);
    EXPECT_EQ(textRow(scripted.screen.picture(), 2), "?Redo from start");
    EXPECT_EQ(textRow(scripted.screen.picture(), 3).substr(0, 6), "Wert? ");
}

}  // namespace
}  // namespace tessal::testing
