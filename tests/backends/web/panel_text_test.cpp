// The panel's text for a page: UTF-8 rows without their trailing blanks and
// without the empty rows below the last one written.
#include "backends/web/panel_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tessal {
namespace {

void writeRow(Panel& panel, int row, const char* text) {
    std::memcpy(panel.text[row - 1], text, std::strlen(text));
}

TEST(PanelText, RowsInUtf8WithoutTrailingBlanksOrEmptyRows) {
    Panel panel;
    writeRow(panel, 1, " Erkl\x84rungen");
    writeRow(panel, 2, " \xC4\xC4");
    writeRow(panel, 4, " K\x94rper: Oktaeder");
    writeRow(panel, 5,
             "   xz:\x01"
             "120\xF8");  // a control code becomes a blank
    char text[panelTextSize];
    const std::size_t length = writePanelText(panel, text);
    const std::string expected =
        " Erkl\xC3\xA4rungen\n \xE2\x94\x80\xE2\x94\x80\n\n K\xC3\xB6rper: Oktaeder\n"
        "   xz: 120\xC2\xB0";
    EXPECT_EQ(std::string(text), expected);
    EXPECT_EQ(length, expected.size());
}

TEST(PanelText, AFullPanelOfThreeByteCharactersFits) {
    Panel panel;
    std::memset(panel.text, 0xC4, sizeof panel.text);
    char text[panelTextSize];
    EXPECT_EQ(writePanelText(panel, text),
              std::size_t{panelRows * panelColumns * 3 + panelRows - 1});
    Panel empty;
    EXPECT_EQ(writePanelText(empty, text), 0u);
    EXPECT_EQ(text[0], '\0');
}

}  // namespace
}  // namespace tessal
