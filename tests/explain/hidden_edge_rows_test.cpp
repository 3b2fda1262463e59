// With hidden edges dashed the panel lists them by the points they join:
// for each view while the views are shown, for the frame in the sweep, or
// why the body keeps every edge solid. The lists are the hand-worked ones
// of the visibility's own tests.
#include "explain/hidden_edge_rows.h"

#include <gtest/gtest.h>

#include "base/visibility_choice.h"
#include "explain/explanation_panel.h"
#include "flow/program.h"
#include "support/screen_text.h"
#include "support/scripted_screen.h"

namespace tessal {
namespace {

using testing::RowText;
using testing::ScriptedScreen;
using testing::textRow;

struct HiddenRowsCase {
    const char* what;
    const char* keys;
    RowText rows[8];  // row 0 ends the list
};

const HiddenRowsCase cases[] = {
    {"the octahedron's three views",
     "x1<Enter>1<Enter>a",
     {{11, " Verdeckte Kanten, gestrichelt:"},
      {12, "   Aufriss:   2-3 3-4 3-5 3-6"},
      {14, "   Grundriss: 1-6 2-6 3-6 4-6"},
      {16, "   Kreuzriss: 1-2 2-3 2-5 2-6"},
      {21, ""}}},
    {"the cuboid's front and top views",
     "x1<Enter>3<Enter>",
     {{12, "   Aufriss:   keine"}, {14, "   Grundriss: keine"}, {16, ""}}},
    {"the octahedron halted after frame 11",
     "x1<Enter>1<Enter>ab<wait 11>h",
     {{12, ""}, {21, " Verdeckt: 2-3 3-4 3-5 3-6"}}},
    {"the octahedron halted after frame 12",
     "x1<Enter>1<Enter>ab<wait 12>h",
     {{21, " Verdeckt: 3-4 3-6 4-6"}, {23, " Angehalten. Weiter mit W."}}},
    {"the octahedron at its last frame",
     "x1<Enter>1<Enter>ab<wait 61>",
     {{21, " Verdeckt: 3-4 4-1 4-5 4-6"}}},
    {"the cuboid halted at the isometric frame",
     "x1<Enter>3<Enter>ab<wait 30>h",
     {{21, " Verdeckt: 1-2 4-1 1-5"}}},
    {"a square, in the views",
     "x2<Enter>4<Enter>4<Enter>0<Enter>-1<Enter>-1<Enter>0<Enter>1<Enter>-1<Enter>"
     "0<Enter>1<Enter>1<Enter>0<Enter>-1<Enter>1<Enter>"
     "1<Enter>2<Enter>2<Enter>3<Enter>3<Enter>4<Enter>4<Enter>1<Enter>30<Enter>",
     {{11, " Sichtbarkeit: alle Kanten durchgezogen,"},
      {12, "   alle Punkte in einer Ebene"},
      {14, ""}}},
    {"a square, in the sweep",
     "x2<Enter>4<Enter>4<Enter>0<Enter>-1<Enter>-1<Enter>0<Enter>1<Enter>-1<Enter>"
     "0<Enter>1<Enter>1<Enter>0<Enter>-1<Enter>1<Enter>"
     "1<Enter>2<Enter>2<Enter>3<Enter>3<Enter>4<Enter>4<Enter>1<Enter>30<Enter>abh",
     {{11, " Normale Axonometrie, Bild 0 von 60"},
      {21, " Sichtbarkeit: alle Kanten durchgezogen,"},
      {22, "   alle Punkte in einer Ebene"}}},
    {"the menu after the sweep", "x1<Enter>1<Enter>ab<wait 61>m", {{11, ""}, {12, ""}, {21, ""}}},
};

TEST(HiddenEdgeRows, RowsWhereTheRunStops) {
    const FixedVisibility dashed(true);
    for (const HiddenRowsCase& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedScreen scripted(c.keys);
        ExplanationPanel panel;
        Program program(scripted.screen, panel, &dashed);
        testing::runUntilTheKeysEnd(program);
        for (const RowText& row : c.rows) {
            if (row.row == 0) {
                break;
            }
            EXPECT_EQ(textRow(panel.panel().picture, row.row), row.text) << "row " << row.row;
        }
    }
}

// The page's "Sichtbarkeit", ticked for the first `pictures` pictures:
// each view and each sweep frame asks once.
class TickedForPictures final : public VisibilityChoice {
public:
    explicit TickedForPictures(int pictures) : left_(pictures) {}
    bool dashHidden() const override { return left_-- > 0; }

private:
    mutable int left_;
};

// Unticked after frame 12: the panel lists nothing for the frames after
// it, and from frame 14 on (frame 13 erases the dashed frame 12 as it was
// drawn) the screen is that of a run without dashes.
TEST(HiddenEdgeRows, AChoiceUntickedDuringTheSweepListsNothingAndLeavesNoDash) {
    const char* keys = "x1<Enter>1<Enter>ab<wait 20>h";
    const TickedForPictures ticked(3 + 13);
    ScriptedScreen scripted(keys);
    ExplanationPanel panel;
    Program program(scripted.screen, panel, &ticked);
    testing::runUntilTheKeysEnd(program);
    EXPECT_EQ(textRow(panel.panel().picture, 11), " Normale Axonometrie, Bild 20 von 60");
    EXPECT_EQ(textRow(panel.panel().picture, 21), "");

    ScriptedScreen plainScreen(keys);
    Program plain(plainScreen.screen);
    testing::runUntilTheKeysEnd(plain);
    int differing = 0;
    for (int row = 0; row < screenHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            differing += scripted.screen.picture().pixels[row][column] !=
                                 plainScreen.screen.picture().pixels[row][column]
                             ? 1
                             : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

// A long list goes on in the row below and ends with "..." where the
// rows run out.
TEST(HiddenEdgeRows, ALongListWrapsAndIsCutWhereItsRowsEnd) {
    HiddenEdgeRows rows;
    HiddenEdgeList& frame = rows.views[static_cast<int>(View::Axonometry)];
    frame.judged = true;
    for (int i = 0; i < 20; ++i) {
        frame.start[i] = 10 + i / 2;
        frame.end[i] = 11 + i / 2;
    }
    frame.count = 20;
    Panel panel;
    writeHiddenEdgeRows(rows, true, panel);
    const auto text = [&](int row) {
        std::string line(reinterpret_cast<const char*>(panel.text[row - 1]), panelColumns);
        return line.erase(line.find_last_not_of(' ') + 1);
    };
    EXPECT_EQ(text(21), " Verdeckt: 10-11 10-11 11-12 11-12 12-13");
    EXPECT_EQ(text(22), "           12-13 13-14 13-14 14-15 ...");
}

}  // namespace
}  // namespace tessal
