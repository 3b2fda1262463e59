// The title screen and the two menus, run headless from key scripts and
// read back from the picture.
#include <gtest/gtest.h>

#include "support/screen_text.h"

namespace tessal::testing {
namespace {

// Both ends belong to the range, so 25, 25 checks a single row. EXPECT lets the loop go on, and
// each row that isn't empty is reported with its number.
void expectEmptyRows(const Framebuffer& picture, int first, int last) {
    for (int row = first; row <= last; ++row) {
        EXPECT_EQ(textRow(picture, row), "") << "row " << row;
    }
}

TEST(TitleScreen, ScrolledOnceByThePromptOnRow25) {
    // With no keys the run stops while the title still waits for one. The four text rows and the
    // empty ranges below together cover all 25 rows.
    const RunResult run = runKeys("");
    EXPECT_EQ(run.exitStatus, 0);
    expectRows(run.finalPicture, {{8, "          Tessalvorkantion"},
                                  {13, "Mag. Quindolf Varl & Mag. Odvin Treskam"},
                                  {16, "       Tuskelo          Wimzet"},
                                  {25, "  weiter : beliebige Taste druecken"}});
    expectEmptyRows(run.finalPicture, 1, 7);
    expectEmptyRows(run.finalPicture, 9, 12);
    expectEmptyRows(run.finalPicture, 14, 15);
    expectEmptyRows(run.finalPicture, 17, 24);
}

// Shared by the test of the first showing and the one that comes back from the body menu, so both
// must give the same rows.
const RowText programSelectionRows[] = {
    {2, "     P R O G R A M M A U S W A H L"},      {3, "______________________________________"},
    {9, "Grundkoerper.........................1"},  {12, "Frei waehlbare Koerper...............2"},
    {15, "Ende.................................3"},
};

TEST(ProgramSelection, MenuAndPromptOnRow18) {
    const RunResult run = runKeys("x");
    for (const RowText& expected : programSelectionRows) {
        EXPECT_EQ(textRow(run.finalPicture, expected.row), expected.text);
    }
    // The block marks the typing position right after the prompt.
    EXPECT_EQ(textRow(run.finalPicture, 18).substr(0, 9), "Auswahl? ");
    expectEmptyRows(run.finalPicture, 4, 8);
    expectEmptyRows(run.finalPicture, 19, 25);
}

TEST(ProgramSelection, OutOfRangeChoicesAreAskedAgainOnTheNextRow) {
    const RunResult run = runKeys("x0<Enter>-1<Enter>4<Enter>");
    // A number outside 1 to 3 brings no message, just a new prompt one row down: entries on 18, 19
    // and 20, the next prompt on 21. The menu above stays where it was.
    expectRows(run.finalPicture, {{15, "Ende.................................3"},
                                  {18, "Auswahl? 0"},
                                  {19, "Auswahl? -1"},
                                  {20, "Auswahl? 4"}});
    // Nine characters are the prompt with its trailing blank; the comparison stops there, before
    // the typing block.
    EXPECT_EQ(textRow(run.finalPicture, 21).substr(0, 9), "Auswahl? ");
}

TEST(ProgramSelection, NotANumberAndOverflowAreRefusedByTheLineInput) {
    const RunResult run = runKeys("xa<Enter>40000<Enter>");
    // Unlike a number out of range, a refused line costs extra rows: one for the letter, two for
    // the overflow, so the third prompt stands on row 23.
    expectRows(run.finalPicture, {{18, "Auswahl? a"},
                                  {19, "?Redo from start"},
                                  {20, "Auswahl? 40000"},
                                  {21, "Overflow"},
                                  {22, "?Redo from start"}});
    EXPECT_EQ(textRow(run.finalPicture, 23).substr(0, 9), "Auswahl? ");
}

TEST(ProgramSelection, RepeatedEntriesScrollTheMenuUpPastRow24) {
    // Entries 7 to 10 end on row 24, and each of them scrolls the menu up a row.
    const RunResult run = runKeys(
        "x9<Enter>9<Enter>9<Enter>9<Enter>9<Enter>9<Enter>9<Enter>9<Enter>9<Enter>9<Enter>");
    // The first entry stands on row 18, so the seventh is on row 24. Four scrolls move the menu's
    // last line from row 15 to 11 and the first entry from 18 to 14; the tenth entry ends on 23
    // with the new prompt below it.
    expectRows(run.finalPicture, {{5, "Grundkoerper.........................1"},
                                  {11, "Ende.................................3"},
                                  {14, "Auswahl? 9"},
                                  {23, "Auswahl? 9"}});
    EXPECT_EQ(textRow(run.finalPicture, 24).substr(0, 9), "Auswahl? ");
    // Row 25 takes no part in the scrolling, so nothing may be pushed into it.
    expectEmptyRows(run.finalPicture, 25, 25);
}

TEST(ProgramSelection, FractionRoundsToThree) {
    // 2.6 must round up to 3, which ends the program. Cut off to 2 it would choose the freely
    // chosen bodies instead.
    const RunResult run = runKeys("x2.6<Enter>");
    EXPECT_EQ(run.exitStatus, 0);
    expectEmptyRows(run.finalPicture, 1, 25);
    // The corners are inclusive, so 0 to 319 by 0 to 199 is the whole picture, and every pixel
    // must have colour 0. This also catches remains that aren't text.
    EXPECT_EQ(countPixels(run.finalPicture, 0, 0, 319, 199, 0), 320 * 200);
}

TEST(BodySelection, MenuAndPromptOnRow16) {
    const RunResult run = runKeys("x1<Enter>");
    expectRows(run.finalPicture, {{2, "             K O E R P E R"},
                                  {3, "______________________________________"},
                                  {6, "Oktaeder..............................1"},
                                  {8, "Pyramide..............................2"},
                                  {10, "Quader................................3"},
                                  {13, "Programmauswahl.......................4"}});
    EXPECT_EQ(textRow(run.finalPicture, 16).substr(0, 9), "Auswahl? ");
    expectEmptyRows(run.finalPicture, 4, 5);
    expectEmptyRows(run.finalPicture, 17, 25);
}

TEST(BodySelection, ChoiceOutOfRangeAskedAgainAndChoiceFourReturns) {
    // Here 4 is a valid choice, so the first number too high is 5, not 4 as in the program
    // selection.
    const RunResult again = runKeys("x1<Enter>0<Enter>5<Enter>");
    expectRows(again.finalPicture, {{16, "Auswahl? 0"}, {17, "Auswahl? 5"}});

    const RunResult back = runKeys("x1<Enter>4<Enter>");
    for (const RowText& expected : programSelectionRows) {
        EXPECT_EQ(textRow(back.finalPicture, expected.row), expected.text);
    }
    // Row 18 holds the new prompt. Anything below it would be left over from the body menu.
    expectEmptyRows(back.finalPicture, 19, 25);
}

TEST(Finish, ChoiceThreeClearsTheScreenFromAnyPass) {
    // The program ends at the first menu, after a return from the body menu, and after a full
    // sweep left with m. In the last script the final 3 ends the run only if m leads to the
    // program selection; in the body menu 3 would choose the Quader.
    for (const char* keys :
         {"x3<Enter>", "x1<Enter>4<Enter>3<Enter>", "x1<Enter>2<Enter>ab<wait 61>m3<Enter>"}) {
        const RunResult run = runKeys(keys);
        EXPECT_EQ(run.exitStatus, 0) << keys;
        EXPECT_EQ(countPixels(run.finalPicture, 0, 0, 319, 199, 0), 320 * 200) << keys;
    }
}

}  // namespace
}  // namespace tessal::testing
