// The panel follows a headless run of the whole program: which rows it
// shows where the run stops, for the views, the sweep, a halt, the end of
// the sweep and the menu after it.
#include "explain/explanation_panel.h"

#include <gtest/gtest.h>

#include <string>

#include "flow/program.h"
#include "support/screen_text.h"
#include "support/scripted_screen.h"

namespace tessal {
namespace {

using testing::RowText;
using testing::ScriptedScreen;
using testing::textRow;

// One run of the program and the panel rows expected where its keys run out. Rows left out of the
// list are not checked, so a row that must be blank has to be listed with an empty text.
struct PanelCase {
    const char* what;
    const char* keys;
    // Elements without an initialiser are zeroed, which supplies the ending row 0; a list that
    // filled all twelve would end with the array instead.
    RowText rows[12];  // row 0 ends the list
};

// Umlauts and the degree sign are single code page bytes written as hex escapes. Such an escape
// swallows every hex digit after it, so the next character must not be 0-9 or a-f. The expected
// angles follow the frame number n: xz is 150 - n, yz is 90 + n and xy stays 120, so frame 12
// gives 138, 102 and 120. A halt uses up no frame: waits of 12 and 48 around one still reach frame
// 60.
const PanelCase cases[] = {
    {"title screen", "", {{1, " Erkl\x84rungen"}, {4, ""}, {6, ""}, {11, ""}, {23, ""}}},
    {"front and top views of the octahedron",
     "x1<Enter>1<Enter>",
     {{4, " K\x94rper: Oktaeder"},
      {6, " Oben links:   Aufriss"},
      {7, " Unten links:  Grundriss"},
      {8, ""},
      {9, ""},
      {11, ""}}},
    {"all three views of the pyramid",
     "x1<Enter>2<Enter>a",
     {{4, " K\x94rper: Pyramide"},
      {6, " Oben links:   Aufriss"},
      {7, " Unten links:  Grundriss"},
      {8, " Oben rechts:  Kreuzriss"},
      {9, ""}}},
    {"a typed body",
     "x2<Enter>2<Enter>1<Enter>1.5<Enter>-.25<Enter>2<Enter>0<Enter>.75<Enter>-1<Enter>"
     "1<Enter>2<Enter>20<Enter>",
     {{4, " K\x94rper: eigener K\x94rper"}, {6, " Oben links:   Aufriss"}}},
    {"the cuboid halted at the isometric frame",
     "x1<Enter>3<Enter>ab<wait 30>h",
     {{4, " K\x94rper: Quader"},
      {9, " Unten rechts: Axonometrie"},
      {11, " Normale Axonometrie, Bild 30 (0 bis 60)"},
      {13, " Winkel zwischen den Achsenbildern:"},
      {14, "   xz: 120\xF8   yz: 120\xF8   xy: 120\xF8"},
      {16, " Verk\x81rzung der Achsen:"},
      {17, "   x: 0,816   y: 0,816   z: 0,816"},
      {18, "   Summe der Quadrate: 2,000 (immer 2)"},
      {20, " isometrisch: alle drei gleich"},
      {23, " Angehalten. Weiter mit w."}}},
    {"halted after frame 12, then continued to the end",
     "x1<Enter>1<Enter>ab<wait 12>hw<wait 48>",
     {{11, " Normale Axonometrie, Bild 60 (0 bis 60)"},
      {14, "   xz:  90\xF8   yz: 150\xF8   xy: 120\xF8"},
      {17, "   x: 0,999   y: 0,006   z: 0,999"},
      {18, "   Summe der Quadrate: 2,000 (immer 2)"},
      {20, " dimetrisch: zwei gleich"},
      {23, " Letztes Bild. Zum Men\x81 mit m."}}},
    {"the first frame, halted",
     "x1<Enter>1<Enter>abh",
     {{11, " Normale Axonometrie, Bild 0 (0 bis 60)"},
      {14, "   xz: 150\xF8   yz:  90\xF8   xy: 120\xF8"},
      {17, "   x: 0,006   y: 0,999   z: 0,999"},
      {20, " dimetrisch: zwei gleich"}}},
    {"a trimetric frame, halted",
     "x1<Enter>2<Enter>ab<wait 12>h",
     {{11, " Normale Axonometrie, Bild 12 (0 bis 60)"},
      {14, "   xz: 138\xF8   yz: 102\xF8   xy: 120\xF8"},
      {17, "   x: 0,599   y: 0,936   z: 0,874"},
      {20, " trimetrisch: alle verschieden"}}},
    {"the menu after the sweep",
     "x1<Enter>1<Enter>ab<wait 61>m",
     {{1, " Erkl\x84rungen"}, {4, ""}, {6, ""}, {11, ""}, {17, ""}, {23, ""}}},
};

TEST(ExplanationPanel, RowsWhereTheRunStops) {
    for (const PanelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Built afresh for each case, so no panel text carries over. The program works on this
        // screen and panel, so both are declared before it and outlive it.
        ScriptedScreen scripted(c.keys);
        ExplanationPanel panel;
        Program program(scripted.screen, panel);
        testing::runUntilTheKeysEnd(program);
        for (const RowText& row : c.rows) {
            if (row.row == 0) {
                break;
            }
            EXPECT_EQ(textRow(panel.panel().picture, row.row), row.text) << "row " << row.row;
        }
    }
}

TEST(ExplanationPanel, TextAndPictureSayTheSameAndEveryChangeCounts) {
    ScriptedScreen scripted("x1<Enter>1<Enter>ab<wait 5>h");
    ExplanationPanel panel;
    // Read before the program exists, so that changes made while it is constructed count too.
    const std::uint32_t before = panel.panel().version;
    Program program(scripted.screen, panel);
    testing::runUntilTheKeysEnd(program);
    // The body, three views, the sweep's start, six frames and the halt.
    EXPECT_GE(panel.panel().version - before, 12u);
    for (int row = 1; row <= panelRows; ++row) {
        // The length is passed explicitly because a row is a fixed run of panelColumns cells,
        // padded with blanks.
        std::string text(reinterpret_cast<const char*>(panel.panel().text[row - 1]), panelColumns);
        // On a blank row the search yields npos, and adding 1 wraps it to 0, so the whole string
        // is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        EXPECT_EQ(textRow(panel.panel().picture, row), text) << "row " << row;
    }
}

}  // namespace
}  // namespace tessal
