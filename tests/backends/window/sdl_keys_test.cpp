// The translation of SDL's keyboard events into the program's keys, without
// a window: key-down events for keys without a character, text input for
// the characters of any layout.
#include "backends/window/sdl_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include "support/key_printer.h"

namespace tessal {

namespace {

// Each row pairs a key-down with the key it must give, and nullopt stands for a press that gives
// none here. A letter is left to the text event that follows it, and a full screen shortcut must
// not reach the program as Enter as well.
TEST(SdlKeys, KeyDownGivesTheKeysWithoutCharacter) {
    struct Case {
        const char* name;
        SDL_Keycode key;
        std::uint16_t modifiers;
        std::optional<Key> expected;
    };
    // Modifiers decide several rows: End gives 79 alone but 117 with Ctrl, and C gives Break with
    // Ctrl. AltGr arrives as left Ctrl plus right Alt, so Ctrl must not count while that Alt is
    // held, or typing AltGr+C would act as Break.
    const Case cases[] = {
        {"Return", SDLK_RETURN, KMOD_NONE, Key::character(keycode::enter)},
        {"keypad Enter", SDLK_KP_ENTER, KMOD_NONE, Key::character(keycode::enter)},
        {"Escape", SDLK_ESCAPE, KMOD_NONE, Key::character(keycode::escape)},
        {"Backspace", SDLK_BACKSPACE, KMOD_NONE, Key::character(keycode::backspace)},
        {"Tab", SDLK_TAB, KMOD_NONE, Key::character(keycode::tab)},
        {"Left", SDLK_LEFT, KMOD_NONE, Key::extended(75)},
        {"Right", SDLK_RIGHT, KMOD_NONE, Key::extended(77)},
        {"Up", SDLK_UP, KMOD_NONE, Key::extended(72)},
        {"Down", SDLK_DOWN, KMOD_NONE, Key::extended(80)},
        {"Home", SDLK_HOME, KMOD_NONE, Key::extended(71)},
        {"End", SDLK_END, KMOD_NONE, Key::extended(79)},
        {"Insert", SDLK_INSERT, KMOD_NONE, Key::extended(82)},
        {"Delete", SDLK_DELETE, KMOD_NONE, Key::extended(83)},
        {"Ctrl+End", SDLK_END, KMOD_LCTRL, Key::extended(117)},
        {"F1", SDLK_F1, KMOD_NONE, Key::extended(59)},
        {"F10", SDLK_F10, KMOD_NONE, Key::extended(68)},
        {"F12 is not the PC's", SDLK_F12, KMOD_NONE, std::nullopt},
        {"Ctrl+C", SDLK_c, KMOD_RCTRL, Key::character(keycode::breakKey)},
        {"Ctrl+Break", SDLK_PAUSE, KMOD_LCTRL, Key::character(keycode::breakKey)},
        {"Break as Cancel", SDLK_CANCEL, KMOD_LCTRL, Key::character(keycode::breakKey)},
        {"AltGr+C types a character", SDLK_c, KMOD_LCTRL | KMOD_RALT, std::nullopt},
        {"Pause alone", SDLK_PAUSE, KMOD_NONE, std::nullopt},
        {"a letter comes as text", SDLK_a, KMOD_NONE, std::nullopt},
        {"Alt+Return toggles full screen only", SDLK_RETURN, KMOD_LALT, std::nullopt},
        {"F11 toggles full screen only", SDLK_F11, KMOD_NONE, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keyWithoutCharacter(c.key, c.modifiers), c.expected);
    }
}

// F11 and Alt+Return give no key in the table above, so one press cannot both toggle and type.
// Either Alt key serves, but Alt with another key, such as F10, does not toggle.
TEST(SdlKeys, AltEnterAndF11ToggleFullScreen) {
    EXPECT_TRUE(isFullscreenToggle(SDLK_F11, KMOD_NONE));
    EXPECT_TRUE(isFullscreenToggle(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(isFullscreenToggle(SDLK_KP_ENTER, KMOD_RALT));
    EXPECT_FALSE(isFullscreenToggle(SDLK_RETURN, KMOD_NONE));
    EXPECT_FALSE(isFullscreenToggle(SDLK_F10, KMOD_LALT));
}

// Copies just the first count entries of the key array, as those behind them were not typed. As a
// vector, number, order and values are compared at once.
std::vector<Key> keysOf(const char* text) {
    const TextKeys typed = keysOfText(text);
    return {typed.keys.begin(), typed.keys.begin() + static_cast<long>(typed.count)};
}

// Text comes in as UTF-8 and goes out as one byte per character: C3 A4 becomes 0x84. The broken
// text ends in the lead byte C3, followed directly by the closing NUL, so the reader must stop
// there and not step over the end.
TEST(SdlKeys, TextGivesCharactersInTheScreensCodePage) {
    EXPECT_EQ(keysOf("a"), std::vector<Key>{Key::character('a')});
    EXPECT_EQ(keysOf("\xC3\xA4\xC3\x9F"),
              (std::vector<Key>{Key::character(0x84), Key::character(0xE1)}));
    // A character the screen cannot show, and a broken sequence, type nothing.
    EXPECT_EQ(keysOf("x\xE6\xBC\xA2y\xC3"),
              (std::vector<Key>{Key::character('x'), Key::character('y')}));
    EXPECT_EQ(keysOf(""), std::vector<Key>{});
}

TEST(SdlKeys, KeypadDecimalKeyIsKnownByItsPlaceOrItsName) {
    struct Case {
        const char* name;
        SDL_Keycode key;
        SDL_Scancode scancode;
        bool keypadDecimal;
    };
    // The third and fourth rows share the keycode SDLK_DELETE, and only the scancode tells the
    // keypad key from the real Delete key.
    const Case cases[] = {
        {"keypad period", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, true},
        {"keypad decimal", SDLK_KP_DECIMAL, SDL_SCANCODE_KP_DECIMAL, true},
        {"its place named Delete by the layout", SDLK_DELETE, SDL_SCANCODE_KP_PERIOD, true},
        {"the Delete key", SDLK_DELETE, SDL_SCANCODE_DELETE, false},
        {"the main period key", SDLK_PERIOD, SDL_SCANCODE_PERIOD, false},
        {"the main comma key", SDLK_COMMA, SDL_SCANCODE_COMMA, false},
        {"keypad comma of Brazilian keyboards", SDLK_KP_COMMA, SDL_SCANCODE_KP_COMMA, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isKeypadDecimal(c.key, c.scancode), c.keypadDecimal);
    }
}

std::vector<Key> keysOf(const char* text, TextOrigin origin) {
    const TextKeys typed = keysOfText(text, origin);
    return {typed.keys.begin(), typed.keys.begin() + static_cast<long>(typed.count)};
}

TEST(SdlKeys, KeypadDecimalKeyTypesAPointOnEveryLayout) {
    struct Case {
        const char* text;
        TextOrigin origin;
        std::vector<Key> keys;
    };
    // Whatever separator the layout sends, even the two bytes D9 AB, becomes one point. Empty text
    // must stay empty: the origin replaces a character and does not add one.
    const Case cases[] = {
        {",", TextOrigin::KeypadDecimal, {Key::character('.')}},         // German
        {".", TextOrigin::KeypadDecimal, {Key::character('.')}},         // US
        {"\xD9\xAB", TextOrigin::KeypadDecimal, {Key::character('.')}},  // Arabic separator
        {"", TextOrigin::KeypadDecimal, {}},
        {",", TextOrigin::AnyKey, {Key::character(',')}},  // the comma key stays a comma
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(keysOf(c.text, c.origin), c.keys);
    }
}

TEST(SdlKeys, TextOfAFullEventIsReadToItsEnd) {
    // The longest text one SDL event can carry, in one-byte characters, gives the most keys a
    // single event can ask for, so the key array must have room for them.
    char text[SDL_TEXTINPUTEVENT_TEXT_SIZE];
    for (char& character : text) {
        character = 'z';
    }
    text[sizeof text - 1] = '\0';
    EXPECT_EQ(keysOf(text).size(), sizeof text - 1);
}

}  // namespace
}  // namespace tessal
