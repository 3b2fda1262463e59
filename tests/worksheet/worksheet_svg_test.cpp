// The worksheet read back as XML: for a table of bodies, every edge's end
// points, every label and every Ordner where the geometry puts them on the
// sheet (each screen pixel 0.8 mm, column 0 at x = 20 mm and row 0 at y =
// 26 mm), the axis crosses, the blank picture, and labels off the lines.
// The expected millimetres are worked out by hand from the views' layout.
#include "worksheet/worksheet_svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "flow/program.h"
#include "support/scripted_screen.h"
#include "support/svg_document.h"
#include "worksheet/sheet_visibility.h"
#include "worksheet/worksheet_drawing.h"
#include "worksheet/worksheet_subject.h"

namespace tessal::testing {
namespace {

constexpr double tolerance = 0.002;  // mm; the sheet writes three decimals

SvgDocument sheetAfter(std::string_view keys, std::optional<View> blank = std::nullopt,
                       bool visibility = false) {
    ScriptedScreen scripted(keys);
    WorksheetFollower follower;
    Program program(scripted.screen, follower);
    runUntilTheKeysEnd(program);
    SheetChoices choices;
    choices.blank = blank;
    if (visibility) {
        hideEdges(follower.subject(), choices);
    }
    const auto drawing = std::make_unique<WorksheetDrawing>();
    drawWorksheet(follower.subject(), choices, *drawing);
    SvgDocument document;
    std::string error;
    EXPECT_TRUE(parseSvg(worksheetSvg(*drawing), document, error)) << error;
    return document;
}

constexpr std::string_view octahedronAtFrame12 = "x1<Enter>1<Enter>ab<wait 12>h";
constexpr std::string_view pyramidAtTheSideView = "x1<Enter>2<Enter>a";
constexpr std::string_view cuboidAtFrame12 = "x1<Enter>3<Enter>ab<wait 12>h";
// Two points, (0.5, -1.25, 2) and (-1, 1, 0.5), one edge, magnification 8.
constexpr std::string_view typedBodyAtTheSweep =
    "x2<Enter>2<Enter>1<Enter>.5<Enter>-1.25<Enter>2<Enter>-1<Enter>1<Enter>.5<Enter>"
    "1<Enter>2<Enter>8<Enter>ab";

struct Millimetres {
    double x, y;
};

const SvgElement* edgeIn(const SvgDocument& sheet, const std::string& picture, int edge) {
    for (const SvgElement* line : sheet.all("line", picture)) {
        if (line->attribute("data-edge") == std::to_string(edge)) {
            return line;
        }
    }
    return nullptr;
}

const SvgElement* labelIn(const SvgDocument& sheet, const std::string& picture, int point) {
    for (const SvgElement* text : sheet.all("text", picture)) {
        if (text->attribute("class") == "punkt" &&
            text->attribute("data-point") == std::to_string(point)) {
            return text;
        }
    }
    return nullptr;
}

const SvgElement* ordnerOf(const SvgDocument& sheet, int point, const std::string& views) {
    for (const SvgElement* line : sheet.all("line", "ordner")) {
        if (line->attribute("data-point") == std::to_string(point) &&
            line->attribute("data-views") == views) {
            return line;
        }
    }
    return nullptr;
}

void expectLine(const SvgElement* line, Millimetres from, Millimetres to) {
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->number("x1"), from.x, tolerance);
    EXPECT_NEAR(line->number("y1"), from.y, tolerance);
    EXPECT_NEAR(line->number("x2"), to.x, tolerance);
    EXPECT_NEAR(line->number("y2"), to.y, tolerance);
}

// A label's box by the sheet's own measure: 0.6 of the font size wide per
// character, 0.75 of it tall, centred on x (text-anchor middle) and 0.375
// of the size above the baseline.
struct Box {
    double left, top, right, bottom;
};

int characters(const std::string& text) {
    int count = 0;
    for (const char byte : text) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

Box boxOf(const SvgElement& text) {
    const double size = text.number("font-size");
    const double halfWidth = 0.3 * size * characters(text.text);
    const double centreY = text.number("y") - 0.375 * size;
    const double x = text.number("x");
    const double left = text.attribute("text-anchor") == "middle" ? x - halfWidth : x;
    return {left, centreY - 0.375 * size, left + 2.0 * halfWidth, centreY + 0.375 * size};
}

// Walks the line in small steps: any step inside the box counts.
bool lineTouches(const SvgElement& line, const Box& box) {
    const double x1 = line.number("x1"), y1 = line.number("y1");
    const double x2 = line.number("x2"), y2 = line.number("y2");
    const int steps = 400;
    for (int step = 0; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        const double x = x1 + t * (x2 - x1), y = y1 + t * (y2 - y1);
        if (x > box.left && x < box.right && y > box.top && y < box.bottom) {
            return true;
        }
    }
    return false;
}

// Octahedron, magnification 40: point 1 (1, 0, 0), 2 (0, 1, 0), 5 (0, 0, 1).
// Aufriss (40 y + 80, 50 - 40 z), Grundriss (40 y + 80, 40 x + 150),
// Kreuzriss (40 x + 240, 50 - 40 z), each pixel (c, r) at (20 + 0.8 c, 26 + 0.8 r).
// Cuboid, magnification 15: point 3 (1, 2, 0) and 7 (1, 2, 3), joined by edge 11.
// The typed body, magnification 8: its one edge from (0.5, -1.25, 2) to (-1, 1, 0.5).
struct EdgeCase {
    const char* name;
    std::string_view keys;
    const char* picture;
    int edge;
    Millimetres from, to;
};

const EdgeCase edgeCases[] = {
    // Edge 1, 1-2: Aufriss (80, 50) to (120, 50).
    {"octahedron", octahedronAtFrame12, "aufriss", 1, {84, 66}, {116, 66}},
    // Grundriss (80, 190) to (120, 150).
    {"octahedron", octahedronAtFrame12, "grundriss", 1, {84, 178}, {116, 146}},
    // Kreuzriss (280, 50) to (240, 50).
    {"octahedron", octahedronAtFrame12, "kreuzriss", 1, {244, 66}, {212, 66}},
    // Edge 5, 1-5: Aufriss (80, 50) to (80, 10).
    {"octahedron", octahedronAtFrame12, "aufriss", 5, {84, 66}, {84, 34}},
    // Edge 11 of the cuboid: Aufriss (110, 50) to (110, 5).
    {"cuboid", cuboidAtFrame12, "aufriss", 11, {108, 66}, {108, 30}},
    // Seen end on in the Grundriss: both ends at (110, 165).
    {"cuboid", cuboidAtFrame12, "grundriss", 11, {108, 158}, {108, 158}},
    // Kreuzriss (255, 50) to (255, 5).
    {"cuboid", cuboidAtFrame12, "kreuzriss", 11, {224, 66}, {224, 30}},
    // Typed: Aufriss (70, 34) to (88, 46).
    {"typed", typedBodyAtTheSweep, "aufriss", 1, {76, 53.2}, {90.4, 62.8}},
    // Grundriss (70, 154) to (88, 142).
    {"typed", typedBodyAtTheSweep, "grundriss", 1, {76, 149.2}, {90.4, 139.6}},
    // Kreuzriss (244, 34) to (232, 46).
    {"typed", typedBodyAtTheSweep, "kreuzriss", 1, {215.2, 53.2}, {205.6, 62.8}},
};

TEST(WorksheetSvg, EdgesEndWhereTheViewsPutTheirPoints) {
    for (const EdgeCase& c : edgeCases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.picture + " edge " + std::to_string(c.edge));
        const SvgDocument sheet = sheetAfter(c.keys);
        const SvgElement* line = edgeIn(sheet, c.picture, c.edge);
        expectLine(line, c.from, c.to);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->attribute("class"), "sichtbar");
    }
}

// The image of a point in a normal axonometry whose x and y axes lie alpha
// and beta below the horizontal, worked out in double precision from the
// closed forms of the foreshortening ratios.
Millimetres axonometricImage(double wDegrees, double magnification, double x, double y, double z) {
    const double radian = std::numbers::pi / 180.0;
    const double alpha = (60.001 - wDegrees) * radian;
    const double beta = (0.001 + wDegrees) * radian;
    const double ux = std::sqrt(std::sin(beta) / (std::cos(alpha) * std::sin(alpha + beta)));
    const double uy = std::sqrt(std::sin(alpha) / (std::cos(beta) * std::sin(alpha + beta)));
    const double uz = std::sqrt(1.0 - std::tan(alpha) * std::tan(beta));
    const double u = -x * ux * std::cos(alpha) + y * uy * std::cos(beta);
    const double v = z * uz - x * ux * std::sin(alpha) - y * uy * std::sin(beta);
    return {20.0 + 0.8 * (240.0 + magnification * u), 26.0 + 0.8 * (150.0 - magnification * v)};
}

TEST(WorksheetSvg, TheAxonometryIsTheFrameShownWhenTheRunEnded) {
    struct Case {
        const char* name;
        std::string_view keys;
        double frame;  // W; 30 when the sweep drew no frame
        int edge;
        double magnification;
        double start[3], end[3];
    };
    const Case cases[] = {
        {"octahedron halted after frame 12", octahedronAtFrame12, 12, 5, 40, {1, 0, 0}, {0, 0, 1}},
        {"cuboid halted after frame 12", cuboidAtFrame12, 12, 11, 15, {1, 2, 0}, {1, 2, 3}},
        {"pyramid before the sweep: frame 30",
         pyramidAtTheSideView,
         30,
         5,
         25,
         {1, -1, 0},
         {0, 0, 2}},
        {"typed body at the end of the sweep",
         typedBodyAtTheSweep,
         60,
         1,
         8,
         {0.5, -1.25, 2},
         {-1, 1, 0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SvgDocument sheet = sheetAfter(c.keys);
        const Millimetres from =
            axonometricImage(c.frame, c.magnification, c.start[0], c.start[1], c.start[2]);
        const Millimetres to =
            axonometricImage(c.frame, c.magnification, c.end[0], c.end[1], c.end[2]);
        const SvgElement* line = edgeIn(sheet, "axonometrie", c.edge);
        ASSERT_NE(line, nullptr);
        // The sweep computes in single precision: a few thousandths of a pixel.
        EXPECT_NEAR(line->number("x1"), from.x, 0.01);
        EXPECT_NEAR(line->number("y1"), from.y, 0.01);
        EXPECT_NEAR(line->number("x2"), to.x, 0.01);
        EXPECT_NEAR(line->number("y2"), to.y, 0.01);
        const std::string number = std::to_string(static_cast<int>(c.frame));
        bool captioned = false;
        for (const SvgElement* text : sheet.all("text", "axonometrie")) {
            captioned =
                captioned || text->text.find("Bild " + number + " (0 bis 60)") != std::string::npos;
        }
        EXPECT_TRUE(captioned) << "no caption names frame " << number;
    }
}

TEST(WorksheetSvg, EveryPictureHasEachEdgeOnceAndEachPointLabelledOnce) {
    struct Case {
        std::string_view keys;
        int edges, points;
    };
    const Case cases[] = {{octahedronAtFrame12, 12, 6},
                          {pyramidAtTheSideView, 8, 5},
                          {cuboidAtFrame12, 12, 8},
                          {typedBodyAtTheSweep, 1, 2}};
    const char* pictures[] = {"aufriss", "grundriss", "kreuzriss", "axonometrie"};
    const char* marks[] = {"\xE2\x80\xB3", "\xE2\x80\xB2", "\xE2\x80\xB4", ""};
    for (const Case& c : cases) {
        const SvgDocument sheet = sheetAfter(c.keys);
        for (int picture = 0; picture < 4; ++picture) {
            SCOPED_TRACE(std::string(c.keys) + " " + pictures[picture]);
            int edges = 0;
            for (const SvgElement* line : sheet.all("line", pictures[picture])) {
                edges += line->attributes.count("data-edge");
            }
            EXPECT_EQ(edges, c.edges);
            int labels = 0;
            for (const SvgElement* text : sheet.all("text", pictures[picture])) {
                labels += text->attribute("class") == "punkt" ? 1 : 0;
            }
            EXPECT_EQ(labels, c.points);
            for (int point = 1; point <= c.points; ++point) {
                const SvgElement* label = labelIn(sheet, pictures[picture], point);
                ASSERT_NE(label, nullptr) << "point " << point;
                EXPECT_EQ(label->text, std::to_string(point) + marks[picture]);
            }
        }
    }
}

// Each label sits beside its own point: its box no further than a few
// millimetres off, and clear of the point itself.
TEST(WorksheetSvg, LabelsSitBesideTheirPoints) {
    struct Case {
        std::string_view keys;
        const char* picture;
        int point;
        Millimetres at;
    };
    const Case cases[] = {
        {octahedronAtFrame12, "aufriss", 2, {116, 66}},
        {octahedronAtFrame12, "grundriss", 1, {84, 178}},
        {octahedronAtFrame12, "kreuzriss", 5, {212, 34}},
        // Points 1 and 3 fall together in the Aufriss, 5 and 6 in the Grundriss.
        {octahedronAtFrame12, "aufriss", 1, {84, 66}},
        {octahedronAtFrame12, "aufriss", 3, {84, 66}},
        {octahedronAtFrame12, "grundriss", 5, {84, 146}},
        {octahedronAtFrame12, "grundriss", 6, {84, 146}},
        {cuboidAtFrame12, "kreuzriss", 7, {224, 30}},
        {typedBodyAtTheSweep, "grundriss", 2, {90.4, 139.6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " point " + std::to_string(c.point));
        const SvgDocument sheet = sheetAfter(c.keys);
        const SvgElement* label = labelIn(sheet, c.picture, c.point);
        ASSERT_NE(label, nullptr);
        const Box box = boxOf(*label);
        const double dx = std::fmax(std::fmax(box.left - c.at.x, c.at.x - box.right), 0.0);
        const double dy = std::fmax(std::fmax(box.top - c.at.y, c.at.y - box.bottom), 0.0);
        const double distance = std::hypot(dx, dy);
        EXPECT_GT(distance, 0.3);
        EXPECT_LT(distance, 3.0);
    }
}

TEST(WorksheetSvg, NoLabelSitsOnALineOrOnAnotherLabel) {
    for (const std::string_view keys :
         {octahedronAtFrame12, pyramidAtTheSideView, cuboidAtFrame12, typedBodyAtTheSweep}) {
        const SvgDocument sheet = sheetAfter(keys);
        std::vector<const SvgElement*> labels;
        for (const SvgElement* text : sheet.all("text")) {
            if (text->attribute("class") == "punkt") {
                labels.push_back(text);
            }
        }
        const std::vector<const SvgElement*> lines = sheet.all("line");
        for (const SvgElement* label : labels) {
            const Box box = boxOf(*label);
            for (const SvgElement* line : lines) {
                EXPECT_FALSE(lineTouches(*line, box))
                    << keys << ": " << label->groupId << " label " << label->text
                    << " on a line of " << line->groupId;
            }
            for (const SvgElement* other : labels) {
                const Box second = boxOf(*other);
                const bool overlap = other != label && box.left < second.right &&
                                     second.left < box.right && box.top < second.bottom &&
                                     second.top < box.bottom;
                EXPECT_FALSE(overlap) << keys << ": " << label->text << " on " << other->text;
            }
        }
    }
}

// The Ordner of the octahedron's point 2: from 2'' (116, 66) down to 2'
// (116, 146) and across to 2''' (212, 66). Into a blank picture an Ordner
// runs on to that picture's edge of the screen's area: the bottom at row 200
// (186 mm), the right at column 320 (276 mm); with the Aufriss blank both
// come from the other views, up to row 0 (26 mm) and left to column 0 (20 mm).
TEST(WorksheetSvg, OrdnerJoinCorrespondingPointsAndRunIntoTheBlankPicture) {
    struct Case {
        std::optional<View> blank;
        Millimetres downFrom, downTo, acrossFrom, acrossTo;
    };
    const Case cases[] = {
        {std::nullopt, {116, 66}, {116, 146}, {116, 66}, {212, 66}},
        {View::Top, {116, 66}, {116, 186}, {116, 66}, {212, 66}},
        {View::Side, {116, 66}, {116, 146}, {116, 66}, {276, 66}},
        {View::Front, {116, 146}, {116, 26}, {212, 66}, {20, 66}},
        {View::Axonometry, {116, 66}, {116, 146}, {116, 66}, {212, 66}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blank ? pictureId(*c.blank) : "no blank picture");
        const SvgDocument sheet = sheetAfter(octahedronAtFrame12, c.blank);
        expectLine(ordnerOf(sheet, 2, "aufriss grundriss"), c.downFrom, c.downTo);
        expectLine(ordnerOf(sheet, 2, "aufriss kreuzriss"), c.acrossFrom, c.acrossTo);
        EXPECT_EQ(sheet.all("line", "ordner").size(), 12u);  // two for each of six points
    }
    // The typed body's first point: (76, 53.2) to (76, 149.2) and to (215.2, 53.2).
    const SvgDocument typed = sheetAfter(typedBodyAtTheSweep);
    expectLine(ordnerOf(typed, 1, "aufriss grundriss"), {76, 53.2}, {76, 149.2});
    expectLine(ordnerOf(typed, 1, "aufriss kreuzriss"), {76, 53.2}, {215.2, 53.2});
}

TEST(WorksheetSvg, TheBlankPictureKeepsItsAxesAndNothingOfTheBody) {
    const std::pair<View, std::size_t> blanks[] = {
        {View::Front, 6}, {View::Top, 6}, {View::Side, 6}, {View::Axonometry, 9}};
    for (const auto& [view, axisLines] : blanks) {
        SCOPED_TRACE(pictureId(view));
        const SvgDocument sheet = sheetAfter(cuboidAtFrame12, view);
        std::size_t edges = 0, axes = 0, labels = 0, names = 0;
        for (const SvgElement* line : sheet.all("line", pictureId(view))) {
            edges += line->attributes.count("data-edge");
            axes += line->attribute("class") == "achse" ? 1 : 0;
        }
        for (const SvgElement* text : sheet.all("text", pictureId(view))) {
            labels += text->attribute("class") == "punkt" ? 1 : 0;
            names += text->attribute("class") == "achsenname" ? 1 : 0;
        }
        EXPECT_EQ(edges, 0u);
        EXPECT_EQ(labels, 0u);
        EXPECT_EQ(axes, axisLines);
        EXPECT_EQ(names, view == View::Axonometry ? 3u : 2u);
        // The other pictures keep their twelve edges.
        for (const View other : {View::Front, View::Top, View::Side, View::Axonometry}) {
            if (other != view) {
                std::size_t shown = 0;
                for (const SvgElement* line : sheet.all("line", pictureId(other))) {
                    shown += line->attributes.count("data-edge");
                }
                EXPECT_EQ(shown, 12u) << pictureId(other);
            }
        }
    }
}

// The crosses of the views at 0.8 mm a pixel: the Aufriss's vertical axis
// at column 79 from row 95 up to row 0, its horizontal one at row 51 from
// column 5 to 155; the Grundriss's from row 105 down to 190 and at row 149;
// the Kreuzriss's at column 239 and from column 165 to 320, past the
// screen's last column, since the sheet draws the values, not the pixels.
TEST(WorksheetSvg, AxisCrossesFollowTheScreensLayoutWithTheirNamesAtTheTips) {
    struct Case {
        const char* picture;
        Millimetres verticalFrom, verticalTip, horizontalFrom, horizontalTip;
        const char* verticalName;
        const char* horizontalName;
    };
    const Case cases[] = {
        {"aufriss", {83.2, 102}, {83.2, 26}, {24, 66.8}, {144, 66.8}, "z", "y"},
        {"grundriss", {83.2, 110}, {83.2, 178}, {24, 145.2}, {144, 145.2}, "x", "y"},
        {"kreuzriss", {211.2, 102}, {211.2, 26}, {152, 66.8}, {276, 66.8}, "z", "x"},
    };
    const SvgDocument sheet = sheetAfter(pyramidAtTheSideView);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        std::vector<const SvgElement*> axes;
        for (const SvgElement* line : sheet.all("line", c.picture)) {
            if (line->attribute("class") == "achse") {
                axes.push_back(line);
            }
        }
        ASSERT_EQ(axes.size(), 6u);
        expectLine(axes[0], c.verticalFrom, c.verticalTip);
        expectLine(axes[3], c.horizontalFrom, c.horizontalTip);
        // The arrowheads' strokes end 3 pixels aside and 5 back: 2.4 and 4 mm.
        const double back = c.verticalTip.y < c.verticalFrom.y ? 4.0 : -4.0;
        expectLine(axes[1], c.verticalTip, {c.verticalTip.x - 2.4, c.verticalTip.y + back});
        expectLine(axes[5], c.horizontalTip, {c.horizontalTip.x - 4.0, c.horizontalTip.y - 2.4});
        for (const auto& [name, tip] : {std::pair{c.verticalName, c.verticalTip},
                                        std::pair{c.horizontalName, c.horizontalTip}}) {
            const SvgElement* found = nullptr;
            for (const SvgElement* text : sheet.all("text", c.picture)) {
                if (text->attribute("class") == "achsenname" && text->text == name) {
                    found = text;
                }
            }
            ASSERT_NE(found, nullptr) << name;
            const Box box = boxOf(*found);
            EXPECT_LT(
                std::hypot((box.left + box.right) / 2 - tip.x, (box.top + box.bottom) / 2 - tip.y),
                6.0)
                << name;
        }
    }
}

TEST(WorksheetSvg, TheSheetIsA4LandscapeInMillimetresWithTheBodysNameInItsTitleLine) {
    const std::pair<std::string_view, const char*> cases[] = {
        {octahedronAtFrame12, "Oktaeder"},
        {pyramidAtTheSideView, "Pyramide"},
        {cuboidAtFrame12, "Quader"},
        {typedBodyAtTheSweep, "Eigener K\xC3\xB6rper"},
    };
    for (const auto& [keys, name] : cases) {
        const SvgDocument sheet = sheetAfter(keys);
        ASSERT_FALSE(sheet.elements.empty());
        const SvgElement& root = sheet.elements.front();
        EXPECT_EQ(root.name, "svg");
        EXPECT_EQ(root.attribute("viewBox"), "0 0 297 210");
        EXPECT_EQ(root.attribute("width"), "297mm");
        EXPECT_EQ(root.attribute("height"), "210mm");
        std::string title;
        for (const SvgElement* text : sheet.all("text", "titel")) {
            title += text->text + "|";
        }
        EXPECT_EQ(title, std::string(name) + "|Name:|Datum:|");
        EXPECT_EQ(sheet.all("line", "felder").size(), 2u);
        // Black on white, and only generic font families.
        for (const SvgElement& element : sheet.elements) {
            for (const char* colour : {"stroke", "fill"}) {
                const std::string value = element.attribute(colour);
                EXPECT_TRUE(value.empty() || value == "black" || value == "white" ||
                            value == "none")
                    << element.name << " " << colour << "=" << value;
            }
            const std::string family = element.attribute("font-family");
            EXPECT_TRUE(family.empty() || family == "sans-serif" || family == "serif") << family;
        }
    }
}

// Line types: visible edges wide (0.5 mm) and solid, axes and Ordner
// narrow (0.25 mm) and solid.
TEST(WorksheetSvg, LineTypesAreThoseOfIso128) {
    const SvgDocument sheet = sheetAfter(cuboidAtFrame12);
    for (const SvgElement* line : sheet.all("line")) {
        if (line->groupId == "rahmen" || line->groupId == "felder") {
            continue;
        }
        const std::string kind =
            line->attributes.count("data-edge") ? line->attribute("class") : "narrow";
        if (kind == "sichtbar") {
            EXPECT_EQ(line->attribute("stroke-width"), "0.5");
            EXPECT_EQ(line->attribute("stroke-dasharray"), "");
        } else {
            EXPECT_EQ(kind, "narrow") << "an edge of class " << kind << " without visibility";
            EXPECT_EQ(line->attribute("stroke-width"), "0.25") << line->attribute("class");
            EXPECT_EQ(line->attribute("stroke-dasharray"), "");
        }
    }
}

// The sheet is of the body the views showed last, with the frame last drawn
// of that body: a body being typed in does not count yet, and a new body's
// sheet never takes the frame of the one before it.
TEST(WorksheetSvg, TheBodyLastShownWithItsOwnFrame) {
    const struct {
        const char* what;
        std::string_view keys;
        const char* name;
        const char* frame;
    } cases[] = {
        {"the octahedron's sweep to its end, then typing a body",
         "x1<Enter>1<Enter>ab<wait 61>m2<Enter>3<Enter>", "Oktaeder", "Bild 60 (0 bis 60)"},
        {"the pyramid's views after the octahedron's sweep",
         "x1<Enter>1<Enter>ab<wait 61>m1<Enter>2<Enter>a", "Pyramide", "Bild 30 (0 bis 60)"},
        {"the cuboid halted after the octahedron's sweep",
         "x1<Enter>1<Enter>ab<wait 61>m1<Enter>3<Enter>ab<wait 7>h", "Quader", "Bild 7 (0 bis 60)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SvgDocument sheet = sheetAfter(c.keys);
        const auto titles = sheet.all("text", "titel");
        ASSERT_FALSE(titles.empty());
        EXPECT_EQ(titles.front()->text, c.name);
        bool captioned = false;
        for (const SvgElement* text : sheet.all("text", "axonometrie")) {
            captioned = captioned || text->text.find(c.frame) != std::string::npos;
        }
        EXPECT_TRUE(captioned) << c.frame;
    }
}

// A typed point at 1E30 with magnification 1E8 lies beyond any float: the
// sheet stays well-formed, every coordinate a number, kept at a kilometre.
TEST(WorksheetSvg, APointBeyondAnyFloatKeepsTheSheetWellFormed) {
    const SvgDocument sheet = sheetAfter(
        "x2<Enter>2<Enter>1<Enter>1E30<Enter>0<Enter>0<Enter>0<Enter>0<Enter>0<Enter>"
        "1<Enter>2<Enter>1E8<Enter>ab<wait 5>h");
    int far = 0;
    for (const SvgElement* line : sheet.all("line")) {
        for (const char* end : {"x1", "y1", "x2", "y2"}) {
            const double value = line->number(end);
            ASSERT_TRUE(std::isfinite(value)) << line->attribute(end);
            EXPECT_LE(std::fabs(value), 1e6);
            far += std::fabs(value) == 1e6 ? 1 : 0;
        }
    }
    EXPECT_GT(far, 0);
}

// With visibility, the cuboid seen in frame 12 from above, in front and to
// the right (x to the lower left, y to the lower right, z up): the three
// edges at the corner (0, 0, 0) that points away, 1-2, 4-1 and 1-5 (edges
// 1, 4 and 9), are hidden, narrow and dashed. In the three views every
// back edge lies on a face seen edge-on, so none is hidden.
TEST(WorksheetSvg, HiddenEdgesAreNarrowAndDashed) {
    const SvgDocument sheet = sheetAfter(cuboidAtFrame12, std::nullopt, true);
    for (const char* picture : {"aufriss", "grundriss", "kreuzriss", "axonometrie"}) {
        for (int edge = 1; edge <= 12; ++edge) {
            SCOPED_TRACE(std::string(picture) + " edge " + std::to_string(edge));
            const SvgElement* line = edgeIn(sheet, picture, edge);
            ASSERT_NE(line, nullptr);
            const bool hidden =
                std::string(picture) == "axonometrie" && (edge == 1 || edge == 4 || edge == 9);
            EXPECT_EQ(line->attribute("class"), hidden ? "verdeckt" : "sichtbar");
            EXPECT_EQ(line->attribute("stroke-width"), hidden ? "0.25" : "0.5");
            // ISO 128's dashed narrow line: dashes of 12 widths, gaps of 3.
            EXPECT_EQ(line->attribute("stroke-dasharray"), hidden ? "3 0.75" : "");
        }
    }
}

}  // namespace
}  // namespace tessal::testing
