// What the panel says of each further picture: its name, image angles,
// ratios, the sum of their squares (2 for a normal axonometry, another for
// an oblique picture, which the panel names as none), and its kind; and the
// rows it shows in a run of the whole program.
#include "explain/further_picture_explanation.h"

#include <gtest/gtest.h>

#include <string>

#include "explain/explanation_panel.h"
#include "flow/program.h"
#include "support/scripted_screen.h"

namespace tessal {
namespace {

// Each row gives the image angles in hundredths of a degree and the ratios in thousandths, so 4141
// is 41.41 degrees and 471 is 0.471. The sum comes from the squared ratios: the Kavalierriss gives
// 0.25 + 1 + 1 = 2.25, hence 2250.
TEST(FurtherPictureExplanation, AnglesRatiosSumAndKindOfEachPicture) {
    const struct {
        FurtherPicture picture;
        int alpha, beta;
        int ratios[3];
        int squareSum;
        bool normal;
        AxonometryKind kind;
    } rows[] = {
        {FurtherPicture::Cavalier,
         4500,
         0,
         {500, 1000, 1000},
         2250,
         false,
         AxonometryKind::Dimetric},
        {FurtherPicture::Military,
         3000,
         6000,
         {1000, 1000, 1000},
         3000,
         false,
         AxonometryKind::Isometric},
        {FurtherPicture::Isometric,
         3000,
         3000,
         {816, 816, 816},
         2000,
         true,
         AxonometryKind::Isometric},
        {FurtherPicture::Dimetric,
         4141,
         718,
         {471, 943, 943},
         2000,
         true,
         AxonometryKind::Dimetric},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(furtherPictureName(row.picture));
        const FurtherPictureExplanation e =
            explainFurtherPicture(furtherProjection(row.picture, sweepConstantsAtStartUp));
        EXPECT_EQ(e.alphaHundredths, row.alpha);
        EXPECT_EQ(e.betaHundredths, row.beta);
        EXPECT_EQ(e.ratioThousandths[0], row.ratios[0]);
        EXPECT_EQ(e.ratioThousandths[1], row.ratios[1]);
        EXPECT_EQ(e.ratioThousandths[2], row.ratios[2]);
        EXPECT_EQ(e.squareSumThousandths, row.squareSum);
        EXPECT_EQ(e.normalAxonometry, row.normal);
        // The kind counts equal ratios only and doesn't depend on normalAxonometry: the military
        // picture has three equal ratios and counts as Isometric although its sum is 3000.
        EXPECT_EQ(e.kind, row.kind);
    }
    // Typed angles 20 and 10: all three ratios differ.
    const FurtherPictureExplanation typed =
        explainFurtherPicture(typedProjection(sweepConstantsAtStartUp, 20.0f, 10.0f));
    // The ratios come to about 0.61, 0.83 and 0.97, their squares to 0.37 + 0.69 + 0.94, which is
    // 2 again.
    EXPECT_EQ(typed.kind, AxonometryKind::Trimetric);
    EXPECT_EQ(typed.squareSumThousandths, 2000);
}

// Rows count from 1 as on the screen, the text array from 0. In a row of blanks find_last_not_of
// gives npos, and npos + 1 wraps to 0, so the whole text is erased and "" comes back.
std::string panelRow(const Panel& panel, int row) {
    std::string text(reinterpret_cast<const char*>(panel.text[row - 1]), panelColumns);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

TEST(FurtherPictureExplanation, ThePanelShowsTheKavalierrissAsNoNormalAxonometry) {
    // The 61 waits cover sweep frames 0 to 60, so k is typed only once the sweep has reached its
    // last frame.
    testing::ScriptedScreen scripted("x1<Enter>3<Enter>ab<wait 61>k");
    ExplanationPanel panel;
    ProgramChoices choices;
    choices.morePictures = MorePictures::On;
    Program program(scripted.screen, panel, choices);
    testing::runUntilTheKeysEnd(program);
    const Panel& p = panel.panel();
    // The panel holds code page bytes: \x84 is ä and \xF8 the degree sign. A hex escape runs on
    // through every hex digit after it, so a letter from a to f directly behind one would change
    // the character.
    EXPECT_EQ(panelRow(p, 9), " Unten rechts: Schr\x84griss");
    EXPECT_EQ(panelRow(p, 11), " Kavalierriss (Frontalriss)");
    EXPECT_EQ(panelRow(p, 14), "   x: 45.00\xF8   y:  0.00\xF8");
    EXPECT_EQ(panelRow(p, 17), "   x: 0.500   y: 1.000   z: 1.000");
    EXPECT_EQ(panelRow(p, 18), "   Summe der Quadrate: 2.250");
    EXPECT_EQ(panelRow(p, 19), " Schr\x84griss: keine normale Axonometrie");
    EXPECT_EQ(panelRow(p, 20), " dimetrisch: zwei gleich");
}

}  // namespace
}  // namespace tessal
