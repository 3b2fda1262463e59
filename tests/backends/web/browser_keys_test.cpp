// The translation of the browser's key-down events into the program's keys,
// without a browser: which keys the program takes (and the browser must not
// act on), which stay the browser's, and full screen.
#include "backends/web/browser_keys.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/key_printer.h"

namespace tessal {

namespace {

// Checks the key translation from a table: each row gives a browser event, who is to have the key
// and, for the program's keys, the exact key expected. The rows are the parameters of one test, so
// each runs and fails on its own, and the printer shows a failing row by its name. Alt+Enter
// stands in a separate test because it yields neither a program key nor a browser key but a switch
// of full screen.
struct Case {
    const char* name;
    BrowserKeyEvent event;
    BrowserKeyUse use;
    Key key;  // for Program
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// These give names to the event's positional flags, which come after the key text in the order
// control, alt, meta. A flag that is not held but stands before one that is must be written as
// false, as in the Cmd+Q row.
constexpr bool control = true;
constexpr bool alt = true;
constexpr bool meta = true;
constexpr BrowserKeyUse program = BrowserKeyUse::Program;
constexpr BrowserKeyUse browser = BrowserKeyUse::Browser;

// Control changes the meaning of a key only without Alt: "c" with control is Break, but with
// control and alt it is the plain character, since AltGr arrives as both. Characters come in as
// UTF-8 and leave as one code, so the two bytes of "ä" become 0x84. Function keys count up from
// 59, which puts F5 at 63 and F10 at 68. End is 79 alone but 117 with control.
const Case cases[] = {
    {"a letter", {"a"}, program, Key::character('a')},
    {"a capital", {"Q"}, program, Key::character('Q')},
    {"a digit from the keypad", {"7"}, program, Key::character('7')},
    {"the point of a number", {"."}, program, Key::character('.')},
    {"a blank", {" "}, program, Key::character(' ')},
    {"a lower-case umlaut in the code page", {"ä"}, program, Key::character(0x84)},
    {"a capital umlaut in the code page", {"Ü"}, program, Key::character(0x9A)},
    {"sharp s in the code page", {"ß"}, program, Key::character(0xE1)},
    {"AltGr on Windows comes as Ctrl+Alt", {"@", control, alt}, program, Key::character('@')},
    {"Option on a Mac types a character", {"@", false, alt}, program, Key::character('@')},
    {"Enter", {"Enter"}, program, Key::character(keycode::enter)},
    {"Escape", {"Escape"}, program, Key::character(keycode::escape)},
    {"Backspace must not go back a page",
     {"Backspace"},
     program,
     Key::character(keycode::backspace)},
    {"Tab must not move the focus", {"Tab"}, program, Key::character(keycode::tab)},
    {"Left", {"ArrowLeft"}, program, Key::extended(75)},
    {"Right", {"ArrowRight"}, program, Key::extended(77)},
    {"Up", {"ArrowUp"}, program, Key::extended(72)},
    {"Down", {"ArrowDown"}, program, Key::extended(80)},
    {"Home", {"Home"}, program, Key::extended(71)},
    {"End", {"End"}, program, Key::extended(79)},
    {"Insert", {"Insert"}, program, Key::extended(82)},
    {"Delete", {"Delete"}, program, Key::extended(83)},
    {"Ctrl+End", {"End", control}, program, Key::extended(117)},
    {"F1", {"F1"}, program, Key::extended(59)},
    {"F5 is the program's, not a reload", {"F5"}, program, Key::extended(63)},
    {"F10", {"F10"}, program, Key::extended(68)},
    {"Alt+Left must not go back a page", {"ArrowLeft", false, alt}, program, Key::extended(75)},
    {"Ctrl+C must not copy", {"c", control}, program, Key::character(keycode::breakKey)},
    {"Ctrl+Shift+C", {"C", control}, program, Key::character(keycode::breakKey)},
    {"Ctrl+Break", {"Pause", control}, program, Key::character(keycode::breakKey)},
    {"Ctrl+Break as Windows reports it",
     {"Cancel", control},
     program,
     Key::character(keycode::breakKey)},
    {"AltGr+C types a character, no Break", {"c", control, alt}, program, Key::character('c')},
    {"F11 is the browser's full screen", {"F11"}, browser, {}},
    {"F12 is not the PC's", {"F12"}, browser, {}},
    {"Ctrl+R reloads the page", {"r", control}, browser, {}},
    {"Cmd+Q closes the browser", {"q", false, false, meta}, browser, {}},
    {"Pause alone", {"Pause"}, browser, {}},
    {"Shift alone", {"Shift"}, browser, {}},
    {"AltGraph alone", {"AltGraph"}, browser, {}},
    {"a dead key waits for its letter", {"Dead"}, browser, {}},
    {"a character the screen cannot show", {"€"}, browser, {}},
    {"a character beyond the first plane", {"\xF0\x9F\x98\x80"}, browser, {}},
    {"an empty key", {""}, browser, {}},
};

class BrowserKeysTest : public ::testing::TestWithParam<Case> {};

TEST_P(BrowserKeysTest, KeyGoesToTheProgramOrStaysTheBrowsers) {
    const Case& c = GetParam();
    const BrowserKey translated = translateBrowserKey(c.event);
    EXPECT_EQ(translated.use, c.use);
    // The key means something only when the program gets it. The browser's rows leave it empty, so
    // it is not compared there.
    if (c.use == BrowserKeyUse::Program) {
        EXPECT_EQ(translated.key, c.key);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, BrowserKeysTest, ::testing::ValuesIn(cases));

TEST(BrowserKeys, AltEnterTogglesFullScreenAndNeverReachesTheProgram) {
    // Control makes no difference here: Enter with alt, or with both, switches full screen,
    // although control and alt together otherwise type a character.
    EXPECT_EQ(translateBrowserKey({"Enter", false, true}).use, BrowserKeyUse::Fullscreen);
    EXPECT_EQ(translateBrowserKey({"Enter", true, true}).use, BrowserKeyUse::Fullscreen);
}

}  // namespace

}  // namespace tessal
