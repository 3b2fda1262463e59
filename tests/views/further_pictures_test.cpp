// The further pictures of --more-pictures: where each puts the points of a
// unit cube and of the built-in pyramid (worked out by hand from the
// pictures' definitions), the ratios of the isometric and dimetric ones,
// the typed angles the entry refuses, and what the keys at the wait for
// "m" do on the screen, in headless runs of the whole program.
#include "views/further_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "flow/program.h"
#include "support/screen_text.h"
#include "support/scripted_screen.h"
#include "views/edge_visibility.h"
#include "views/further_pictures_wait.h"
#include "views/sweep_frame.h"

namespace tessal {
namespace {

using testing::runUntilTheKeysEnd;
using testing::ScriptedScreen;
using testing::textRow;

struct Point {
    float x, y, z;
    double u, v;  // the image, in units before magnification
};

// cos 45 / 2, the Kavalierriss's x in each direction.
constexpr double c = 0.35355339;
// sqrt(2/3) cos 30 and sqrt(2/3) sin 30, the isometric x and y.
constexpr double isoU = 0.70710678, isoV = 0.40824829, isoZ = 0.81649658;

struct PictureCase {
    FurtherPicture picture;
    Point points[9];  // the unit cube's corners, and one more
};

const PictureCase pictureCases[] = {
    {FurtherPicture::Cavalier,
     {{0, 0, 0, 0, 0},
      {1, 0, 0, -c, -c},  // half of cos 45 to the left, half of sin 45 down
      {0, 1, 0, 1, 0},
      {0, 0, 1, 0, 1},
      {1, 1, 0, 1 - c, -c},
      {1, 0, 1, -c, 1 - c},
      {0, 1, 1, 1, 1},
      {1, 1, 1, 1 - c, 1 - c},
      {1, -1, 0, -1 - c, -c}}},
    // x 30 degrees below the horizontal to the left, y 60 to the right.
    {FurtherPicture::Military,
     {{0, 0, 0, 0, 0},
      {1, 0, 0, -0.8660254, -0.5},
      {0, 1, 0, 0.5, -0.8660254},
      {0, 0, 1, 0, 1},
      {1, 1, 0, -0.3660254, -1.3660254},
      {1, 0, 1, -0.8660254, 0.5},
      {0, 1, 1, 0.5, 0.1339746},
      {1, 1, 1, -0.3660254, -0.3660254},
      {1, -1, 0, -1.3660254, 0.3660254}}},
    {FurtherPicture::Isometric,
     {{0, 0, 0, 0, 0},
      {1, 0, 0, -isoU, -isoV},
      {0, 1, 0, isoU, -isoV},
      {0, 0, 1, 0, isoZ},
      {1, 1, 0, 0, -2 * isoV},
      {1, 0, 1, -isoU, isoZ - isoV},
      {0, 1, 1, isoU, isoZ - isoV},
      {1, 1, 1, 0, 0},  // the space diagonal is seen end on
      {0, 0, 2, 0, 2 * isoZ}}},
    // x: sqrt(2)/3 at arccos 3/4 (cos 3/4, sin sqrt(7)/4); y and z:
    // 2 sqrt(2)/3, y at arcsin 1/8 (cos sqrt(63)/8).
    {FurtherPicture::Dimetric,
     {{0, 0, 0, 0, 0},
      {1, 0, 0, -0.35355339, -0.31180478},
      {0, 1, 0, 0.93541435, -0.11785113},
      {0, 0, 1, 0, 0.94280904},
      {1, 1, 0, 0.58186096, -0.42965591},
      {1, 0, 1, -0.35355339, 0.63100426},
      {0, 1, 1, 0.93541435, 0.82495791},
      {1, 1, 1, 0.58186096, 0.51315313},
      {0, 0, 2, 0, 1.88561808}}},
};

const char* nameOf(FurtherPicture picture) {
    switch (picture) {
        case FurtherPicture::Cavalier:
            return "Kavalierriss";
        case FurtherPicture::Military:
            return "Militaerriss";
        case FurtherPicture::Isometric:
            return "isometry";
        case FurtherPicture::Dimetric:
            return "standard dimetric";
        case FurtherPicture::TypedAngles:
            return "typed";
    }
    return "";
}

TEST(FurtherPictures, PutTheUnitCubesCornersWhereTheirDefinitionsSay) {
    for (const PictureCase& picture : pictureCases) {
        Body body;
        body.pointCount = 9.0f;
        for (int i = 0; i < 9; ++i) {
            body.pointX[i + 1] = picture.points[i].x;
            body.pointY[i + 1] = picture.points[i].y;
            body.pointZ[i + 1] = picture.points[i].z;
        }
        SweepTables tables;
        projectBody(body, furtherProjection(picture.picture, sweepConstantsAtStartUp).frame,
                    tables);
        for (int i = 0; i < 9; ++i) {
            const Point& p = picture.points[i];
            SCOPED_TRACE(std::string(nameOf(picture.picture)) + ": (" + std::to_string(p.x) + ", " +
                         std::to_string(p.y) + ", " + std::to_string(p.z) + ")");
            EXPECT_NEAR(tables.imageU[i + 1], p.u, 2e-6);
            EXPECT_NEAR(tables.imageV[i + 1], p.v, 2e-6);
        }
    }
}

// The built-in pyramid at its magnification 25: the edge from (1, -1, 0)
// to the apex (0, 0, 2), edge 5, on the screen before rounding.
TEST(FurtherPictures, PutThePyramidsEdgeOnTheScreenAroundTheQuartersCentre) {
    ScriptedScreen scripted("x1<Enter>2<Enter>");
    Program program(scripted.screen);
    runUntilTheKeysEnd(program);
    const Body& pyramid = program.body();
    ASSERT_EQ(pyramid.magnification, 25.0f);
    const struct {
        FurtherPicture picture;
        EdgeEnds ends;
    } expected[] = {
        // u = -1 - c and v = -c, times 25, from (240, 150); the apex 2 up.
        {FurtherPicture::Cavalier, {240.0f - 33.838835f, 150.0f + 8.838835f, 240.0f, 100.0f}},
        {FurtherPicture::Military, {240.0f - 34.150635f, 150.0f - 9.150635f, 240.0f, 100.0f}},
        {FurtherPicture::Isometric,
         {240.0f - 17.677670f - 17.677670f, 150.0f + 10.206207f - 10.206207f, 240.0f,
          150.0f - 40.824829f}},
        {FurtherPicture::Dimetric,
         {240.0f - 8.838835f - 23.385359f, 150.0f + 7.795120f - 2.946278f, 240.0f,
          150.0f - 47.140452f}},
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(nameOf(row.picture));
        SweepTables tables;
        projectBody(pyramid, furtherProjection(row.picture, sweepConstantsAtStartUp).frame, tables);
        const EdgeEnds& ends = tables.currentEnds[5];
        EXPECT_NEAR(ends.startColumn, row.ends.startColumn, 2e-4);
        EXPECT_NEAR(ends.startRow, row.ends.startRow, 2e-4);
        EXPECT_NEAR(ends.endColumn, row.ends.endColumn, 2e-4);
        EXPECT_NEAR(ends.endRow, row.ends.endRow, 2e-4);
    }
}

TEST(FurtherPictures, RatiosOfTheIsometricDimetricAndObliquePictures) {
    const struct {
        FurtherPicture picture;
        double ux, uy, uz, squareSum;
    } rows[] = {
        {FurtherPicture::Isometric, 0.8164966, 0.8164966, 0.8164966, 2.0},
        // 1/2 sqrt(8/9), sqrt(8/9), sqrt(8/9): 0.471, 0.943, 0.943.
        {FurtherPicture::Dimetric, 0.4714045, 0.9428090, 0.9428090, 2.0},
        // The oblique pictures are no normal axonometries: 1/4 + 1 + 1, and 3.
        {FurtherPicture::Cavalier, 0.5, 1.0, 1.0, 2.25},
        {FurtherPicture::Military, 1.0, 1.0, 1.0, 3.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(nameOf(row.picture));
        const SweepFrame f = furtherProjection(row.picture, sweepConstantsAtStartUp).frame;
        EXPECT_TRUE(f.drawable);
        EXPECT_NEAR(f.ux, row.ux, 1e-6);
        EXPECT_NEAR(f.uy, row.uy, 1e-6);
        EXPECT_NEAR(f.uz, row.uz, 1e-6);
        const double ux = f.ux, uy = f.uy, uz = f.uz;
        EXPECT_NEAR(ux * ux + uy * uy + uz * uz, row.squareSum, 1e-6);
    }
}

TEST(FurtherPictures, TheDimetricAnglesAreArccosThreeQuartersAndArcsinOneEighth) {
    const FurtherProjection d =
        furtherProjection(FurtherPicture::Dimetric, sweepConstantsAtStartUp);
    const double degrees = 180.0 / 3.14159265358979323846;
    EXPECT_EQ(d.alphaDegrees, static_cast<float>(std::acos(0.75) * degrees));
    EXPECT_EQ(d.betaDegrees, static_cast<float>(std::asin(0.125) * degrees));
}

// A chosen normal axonometry takes the sweep's very operations: the angles
// of frame 30 given in degrees give that frame, bit for bit.
TEST(FurtherPictures, ANormalAxonometryIsComputedAsTheSweepComputesAFrame) {
    const SweepConstants k = sweepConstantsAtStartUp;
    for (int w = 0; w <= 60; ++w) {
        const float step = static_cast<float>(w);
        SCOPED_TRACE("W = " + std::to_string(w));
        const SweepFrame sweep = computeSweepFrame(k, step);
        const SweepFrame chosen = normalAxonometryFrame(k, k.alphaStart - step, k.betaStart + step);
        EXPECT_EQ(chosen.alpha, sweep.alpha);
        EXPECT_EQ(chosen.beta, sweep.beta);
        EXPECT_EQ(chosen.T1, sweep.T1);
        EXPECT_EQ(chosen.T2, sweep.T2);
        EXPECT_EQ(chosen.T3, sweep.T3);
        EXPECT_EQ(chosen.ux, sweep.ux);
        EXPECT_EQ(chosen.uy, sweep.uy);
        EXPECT_EQ(chosen.uz, sweep.uz);
    }
}

// The observer of each picture looks along its direction of projection,
// the direction that every point moves along without moving in the picture:
// for the Kavalierriss (1, c, c) seen from the front, right and above, for
// the Militaerriss (1, sqrt 3, 2) from above, for isometry (1, 1, 1).
TEST(FurtherPictures, TheObserverLooksAlongTheDirectionOfProjection) {
    const struct {
        FurtherPicture picture;
        double x, y, z;
    } rows[] = {
        {FurtherPicture::Cavalier, -1.0, -c, -c},
        {FurtherPicture::Military, -1.0, -1.7320508, -2.0},
        {FurtherPicture::Isometric, -1.0, -1.0, -1.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(nameOf(row.picture));
        const SightDirection sight =
            sightOf(furtherProjection(row.picture, sweepConstantsAtStartUp).frame);
        ASSERT_LT(sight.x, 0.0);
        EXPECT_NEAR(sight.y / sight.x, row.y / row.x, 1e-6);
        EXPECT_NEAR(sight.z / sight.x, row.z / row.x, 1e-6);
    }
}

TEST(TypedImageAngles, EachAbove0AndTogetherBelow90) {
    const struct {
        float x, y;
        bool xTaken, yTaken;
    } rows[] = {
        {0.0f, 10.0f, false, true},  {90.0f, 0.0f, false, false},  {-5.0f, 10.0f, false, true},
        {45.0f, 45.0f, true, false}, {30.0f, 0.0f, true, false},   {30.0f, 59.99f, true, true},
        {89.9f, 0.05f, true, true},  {0.001f, 0.001f, true, true}, {60.0f, 30.0f, true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.x) + ", " + std::to_string(row.y));
        EXPECT_EQ(acceptsAngleOfX(row.x), row.xTaken);
        EXPECT_EQ(acceptsAngleOfY(row.x, row.y), row.yTaken);
    }
}

// ---- The keys at the wait for "m", in runs of the whole program.

constexpr const char* pyramidSwept = "x1<Enter>2<Enter>ab<wait 61>";
constexpr const char* octahedronSwept = "x1<Enter>1<Enter>ab<wait 61>";

Framebuffer pictureAfter(const std::string& keys, MorePictures more = MorePictures::On) {
    ScriptedScreen scripted(keys);
    ViewsObserver quiet;
    ProgramChoices choices;
    choices.morePictures = more;
    Program program(scripted.screen, quiet, choices);
    runUntilTheKeysEnd(program);
    return scripted.screen.picture();
}

bool samePixels(const Framebuffer& a, const Framebuffer& b) {
    return std::memcmp(a.pixels, b.pixels, sizeof a.pixels) == 0;
}

TEST(FurtherPicturesWait, TheStatusLineNamesTheKeysOnlyWithMorePictures) {
    EXPECT_EQ(textRow(pictureAfter(pyramidSwept, MorePictures::Off), 25),
              "Norm.Axonom.   ;Halt:H weiter:W Menue:M");
    EXPECT_EQ(textRow(pictureAfter(pyramidSwept), 25), furtherPicturesStatus);
    EXPECT_EQ(textRow(pictureAfter(std::string(pyramidSwept) + "d"), 25), furtherPicturesStatus);
}

TEST(FurtherPicturesWait, WithoutMorePicturesTheKeysChangeNothing) {
    const Framebuffer swept = pictureAfter(pyramidSwept, MorePictures::Off);
    EXPECT_TRUE(
        samePixels(pictureAfter(std::string(pyramidSwept) + "ktidf", MorePictures::Off), swept));
}

TEST(FurtherPicturesWait, OtherKeysChangeNothingAndMStillLeadsToTheMenu) {
    const std::string shown = std::string(pyramidSwept) + "k";
    const Framebuffer cavalier = pictureAfter(shown);
    // Upper case, the sweep's own keys and any other: consumed, nothing drawn.
    EXPECT_TRUE(samePixels(pictureAfter(shown + "KTIDFhwx<Enter>1"), cavalier));
    const Framebuffer menu = pictureAfter(shown + "m");
    EXPECT_EQ(textRow(menu, 25), "");
    bool menuShown = false;
    for (int row = 1; row <= 25; ++row) {
        menuShown = menuShown || textRow(menu, row) == "     P R O G R A M M A U S W A H L";
    }
    EXPECT_TRUE(menuShown);
}

// Each picture erases the one before it wholly: after any other picture it
// is exactly what it is straight after the sweep. The octahedron stays out
// of the other views' quarters, so no erase cuts into them.
TEST(FurtherPicturesWait, APictureLeavesNothingOfTheOneBefore) {
    for (const char* first : {"k", "t", "i", "d", "ti", "kdt"}) {
        for (const char* then : {"k", "t", "i", "d"}) {
            SCOPED_TRACE(std::string(first) + " then " + then);
            EXPECT_TRUE(samePixels(pictureAfter(std::string(octahedronSwept) + first + then),
                                   pictureAfter(std::string(octahedronSwept) + then)));
        }
    }
    // And each differs from the last frame of the sweep it replaces.
    for (const char* key : {"k", "t", "i", "d"}) {
        EXPECT_FALSE(samePixels(pictureAfter(std::string(octahedronSwept) + key),
                                pictureAfter(octahedronSwept)))
            << key;
    }
}

// Keeps the hidden edges told with each further picture.
class HiddenEdgesOfFurtherPictures final : public ViewsObserver {
public:
    void hiddenEdgesShown(View /*view*/, const Body& /*body*/, const BodyHull& /*hull*/,
                          const EdgeVisibility& visibility) override {
        last_ = visibility;
    }
    void furtherPictureShown(const FurtherProjection& /*projection*/) override {
        ++pictures;
        shown = last_;
    }

    int pictures = 0;
    EdgeVisibility shown;

private:
    EdgeVisibility last_;
};

// The built-in cuboid, 1 by 2 by 3 from the origin: every further picture
// looks at it from the side of positive x, y and z, so the faces x = 0,
// y = 0 and z = 0 are hidden, and with them the edges on two of them:
// 1-2 (edge 1), 4-1 (edge 4) and 1-5 (edge 9).
TEST(FurtherPicturesWait, WithVisibilityEachPictureDashesTheEdgesItsObserverCannotSee) {
    for (const char* key : {"k", "t", "i", "d"}) {
        SCOPED_TRACE(key);
        ScriptedScreen scripted(std::string("x1<Enter>3<Enter>ab<wait 61>") + key);
        HiddenEdgesOfFurtherPictures observer;
        const FixedVisibility dashed(true);
        Program program(scripted.screen, observer, ProgramChoices{MorePictures::On, &dashed});
        runUntilTheKeysEnd(program);
        ASSERT_EQ(observer.pictures, 1);
        for (int edge = 1; edge <= 12; ++edge) {
            EXPECT_EQ(observer.shown.hidden[edge], edge == 1 || edge == 4 || edge == 9)
                << "edge " << edge;
        }
    }
}

TEST(TypedImageAngles, RefusedAnglesAreAskedAgainOnTheSameRow) {
    const std::string f = std::string(pyramidSwept) + "f";
    const struct {
        const char* typed;
        const char* row13;
    } cases[] = {
        {"", "Winkel der x-Achse?"},
        {"0<Enter>", "Winkel der x-Achse?"},
        {"90<Enter>", "Winkel der x-Achse?"},
        {"45<Enter>", "Winkel der y-Achse?"},
        {"45<Enter>45<Enter>", "Winkel der y-Achse?"},
        {"45<Enter>0<Enter>", "Winkel der y-Achse?"},
        {"45<Enter>44.9<Enter>", ""},
    };
    // Row 14 shows only the lines the views drew through it.
    const std::string row14 = textRow(pictureAfter(pyramidSwept), 14);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.typed);
        const Framebuffer picture = pictureAfter(f + row.typed);
        // The block (0xDB) that marks the typing position.
        std::string text = textRow(picture, 13);
        if (!text.empty() && text.back() == '\xDB') {
            text.pop_back();
        }
        text.erase(text.find_last_not_of(' ') + 1);
        EXPECT_EQ(text, row.row13);
        if (*row.row13 != '\0') {
            EXPECT_EQ(textRow(picture, 14), row14);
        }
    }
}

TEST(TypedImageAngles, AreComputedAsTheChosenPicturesAre) {
    const std::string f = std::string(pyramidSwept) + "f";
    EXPECT_TRUE(samePixels(pictureAfter(f + "30<Enter>30<Enter>"),
                           pictureAfter(std::string(pyramidSwept) + "i")));
    EXPECT_TRUE(samePixels(pictureAfter(f + "41.409622<Enter>7.1807558<Enter>"),
                           pictureAfter(std::string(pyramidSwept) + "d")));
    // A line that is no number gets the line input's message below, and
    // the entry takes it away when done.
    const Framebuffer refused = pictureAfter(f + "abc<Enter>");
    EXPECT_EQ(textRow(refused, 14).substr(0, 17), "?Redo from start ");
    EXPECT_TRUE(samePixels(pictureAfter(f + "abc<Enter>30<Enter>30<Enter>"),
                           pictureAfter(std::string(pyramidSwept) + "i")));
    // A line of 60 digits runs over two rows more and is too large.
    const std::string sixtyDigits(60, '1');
    const Framebuffer tooLarge = pictureAfter(f + sixtyDigits + "<Enter>");
    EXPECT_EQ(textRow(tooLarge, 16).substr(0, 8), "Overflow");
    EXPECT_EQ(textRow(tooLarge, 17).substr(0, 16), "?Redo from start");
    EXPECT_TRUE(samePixels(pictureAfter(f + sixtyDigits + "<Enter>30<Enter>30<Enter>"),
                           pictureAfter(std::string(pyramidSwept) + "i")));
}

}  // namespace
}  // namespace tessal
