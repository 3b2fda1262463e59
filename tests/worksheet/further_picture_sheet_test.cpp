// The worksheet after a further picture (--more-pictures): its fourth
// picture is the one shown, named and captioned; and the table of true
// lengths on the sheet's second page. Millimetres and lengths worked out by
// hand: each screen pixel 0.8 mm, column 0 at x = 20 mm, row 0 at y = 26 mm.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "flow/program.h"
#include "support/scripted_screen.h"
#include "support/svg_document.h"
#include "worksheet/worksheet_drawing.h"
#include "worksheet/worksheet_subject.h"
#include "worksheet/worksheet_svg.h"

namespace tessal::testing {
namespace {

SvgDocument sheetAfter(std::string_view keys, bool lengthsTable = false) {
    ScriptedScreen scripted(keys);
    WorksheetFollower follower;
    ProgramChoices choices;
    choices.morePictures = MorePictures::On;
    Program program(scripted.screen, follower, choices);
    runUntilTheKeysEnd(program);
    SheetChoices sheet;
    sheet.lengthsTable = lengthsTable;
    const auto drawing = std::make_unique<WorksheetDrawing>();
    drawWorksheet(follower.subject(), sheet, *drawing);
    SvgDocument document;
    std::string error;
    EXPECT_TRUE(parseSvg(worksheetSvg(*drawing), document, error)) << error;
    return document;
}

const SvgElement* withAttribute(const SvgDocument& sheet, const char* name, const char* group,
                                const char* key, const std::string& value) {
    for (const SvgElement* element : sheet.all(name, group)) {
        if (element->attribute(key) == value) {
            return element;
        }
    }
    return nullptr;
}

std::string textsOf(const SvgDocument& sheet, const char* group) {
    std::string texts;
    for (const SvgElement* text : sheet.all("text", group)) {
        texts += text->text + "\n";
    }
    return texts;
}

constexpr std::string_view pyramidSwept = "x1<Enter>2<Enter>ab<wait 61>";

// The pyramid's edge 5, from (1, -1, 0) to the apex (0, 0, 2), at
// magnification 25: in the Kavalierriss (1, -1, 0) lies 25 (1 + c) to the
// left of (240, 150) and 25 c below it, c = cos 45 / 2; the apex 50 above.
TEST(FurtherPictureSheet, TheFourthPictureIsTheKavalierrissShown) {
    const SvgDocument sheet = sheetAfter(std::string(pyramidSwept) + "k");
    const SvgElement* edge = withAttribute(sheet, "line", "axonometrie", "data-edge", "5");
    ASSERT_NE(edge, nullptr);
    const double c = 0.35355339;
    EXPECT_NEAR(edge->number("x1"), 20.0 + 0.8 * (240.0 - 25.0 * (1.0 + c)), 0.002);
    EXPECT_NEAR(edge->number("y1"), 26.0 + 0.8 * (150.0 + 25.0 * c), 0.002);
    EXPECT_NEAR(edge->number("x2"), 20.0 + 0.8 * 240.0, 0.002);
    EXPECT_NEAR(edge->number("y2"), 26.0 + 0.8 * 100.0, 0.002);
    const std::string texts = textsOf(sheet, "axonometrie");
    EXPECT_NE(texts.find("Schr\xC3\xA4griss\n"), std::string::npos) << texts;
    EXPECT_NE(texts.find("Kavalierriss (Frontalriss)\n"), std::string::npos) << texts;
    EXPECT_NE(texts.find("Verk\xC3\xBCrzung x 0,500, y 1,000, z 1,000; Quadratsumme 2,250"),
              std::string::npos)
        << texts;
    EXPECT_EQ(texts.find("Bild 60 (0 bis 60)"), std::string::npos) << texts;
}

TEST(FurtherPictureSheet, ANormalAxonometryKeepsItsNameAndShowsItsRatios) {
    const std::string texts = textsOf(sheetAfter(std::string(pyramidSwept) + "d"), "axonometrie");
    EXPECT_NE(texts.find("Axonometrie\n"), std::string::npos) << texts;
    EXPECT_NE(texts.find("Dimetrie (ISO 5456-3)\n"), std::string::npos) << texts;
    EXPECT_NE(texts.find("x 41,41\xC2\xB0, y 7,18\xC2\xB0; Verk\xC3\xBCrzung x 0,471, y 0,943, "
                         "z 0,943; Quadratsumme 2,000"),
              std::string::npos)
        << texts;
    // "m" and the next body: its sheet shows the sweep's frame again.
    const std::string next = textsOf(
        sheetAfter(std::string(pyramidSwept) + "dm1<Enter>3<Enter>ab<wait 12>h"), "axonometrie");
    EXPECT_NE(next.find("Normale Axonometrie, Bild 12 (0 bis 60)"), std::string::npos) << next;
}

TEST(FurtherPictureSheet, TheTableOfTrueLengthsFillsASecondPage) {
    const SvgDocument plain = sheetAfter(pyramidSwept);
    EXPECT_EQ(plain.elements.front().attribute("viewBox"), "0 0 297 210");
    EXPECT_TRUE(plain.all("text", "wahre-laengen").empty());

    const SvgDocument sheet = sheetAfter(pyramidSwept, true);
    EXPECT_EQ(sheet.elements.front().attribute("viewBox"), "0 0 297 420");
    EXPECT_EQ(sheet.elements.front().attribute("height"), "420mm");
    // The edge to the apex: sqrt 2 in the Grundriss, sqrt 5 in the Aufriss
    // and the Kreuzriss, sqrt 6 long, arctan(2 / sqrt 2) to the Grundriss.
    const struct {
        const char* column;
        const char* text;
    } cells[] = {
        {"punkte",
         "1\xE2\x80\x93"
         "5"},
        {"grundriss", "1,414"},
        {"aufriss", "2,236"},
        {"kreuzriss", "2,236"},
        {"wahre-laenge", "2,449"},
        {"neigung-grundriss", "54,74\xC2\xB0"},
        {"neigung-aufriss", "24,09\xC2\xB0"},
    };
    for (const auto& cell : cells) {
        const SvgElement* found = nullptr;
        for (const SvgElement* text : sheet.all("text", "wahre-laengen")) {
            if (text->attribute("class") == cell.column && text->attribute("data-edge") == "5") {
                found = text;
            }
        }
        ASSERT_NE(found, nullptr) << cell.column;
        EXPECT_EQ(found->text, cell.text) << cell.column;
        EXPECT_GT(found->number("y"), 210.0) << cell.column;  // on the second page
        EXPECT_LT(found->number("y"), 414.0) << cell.column;
    }
    int rows = 0;
    for (const SvgElement* text : sheet.all("text", "wahre-laengen")) {
        rows += text->attribute("class") == "wahre-laenge" && !text->attribute("data-edge").empty();
    }
    EXPECT_EQ(rows, 8);
}

}  // namespace
}  // namespace tessal::testing
