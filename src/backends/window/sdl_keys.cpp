/*
 * Turns SDL key-down and text-input events into keys by two separate routes that share no state.
 * For a key-down, the full-screen toggle is tested first, then the Ctrl combinations, the function
 * keys and last the table, so an earlier rule hides a later one. For text, UTF-8 is decoded and
 * mapped to the code page character by character, unless the caller says that the keypad's decimal
 * key typed it.
 */
#include "backends/window/sdl_keys.h"

#include <cstring>

#include "keys/code_page.h"

namespace tessal {

namespace {

struct KeyMapping {
    SDL_Keycode sdlKey;
    Key key;
};

// The keys that type no character. Keys that type one come as text input,
// and must not be queued twice.
constexpr KeyMapping keysWithoutCharacter[] = {
    {SDLK_RETURN, Key::character(keycode::enter)},
    {SDLK_KP_ENTER, Key::character(keycode::enter)},
    {SDLK_ESCAPE, Key::character(keycode::escape)},
    {SDLK_BACKSPACE, Key::character(keycode::backspace)},
    {SDLK_TAB, Key::character(keycode::tab)},
    {SDLK_LEFT, Key::extended(scancode::left)},
    {SDLK_RIGHT, Key::extended(scancode::right)},
    {SDLK_UP, Key::extended(scancode::up)},
    {SDLK_DOWN, Key::extended(scancode::down)},
    {SDLK_HOME, Key::extended(scancode::home)},
    {SDLK_END, Key::extended(scancode::end)},
    {SDLK_INSERT, Key::extended(scancode::insert)},
    {SDLK_DELETE, Key::extended(scancode::del)},
    {SDLK_CANCEL, Key::character(keycode::breakKey)},  // Ctrl+Break on some keyboards
};

}  // namespace

bool isFullscreenToggle(SDL_Keycode key, std::uint16_t modifiers) {
    const bool alt = (modifiers & KMOD_ALT) != 0;
    return key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER));
}

std::optional<Key> keyWithoutCharacter(SDL_Keycode key, std::uint16_t modifiers) {
    // Must come before the table, where Alt+Enter would match SDLK_RETURN and reach the program as
    // Enter.
    if (isFullscreenToggle(key, modifiers)) {
        return std::nullopt;
    }
    // Windows reports AltGr as Ctrl+Alt; AltGr+C types a character, no Break.
    const bool control = (modifiers & KMOD_CTRL) != 0 && (modifiers & KMOD_ALT) == 0;
    // Ahead of the table, which looks at no modifiers and would give the plain End key.
    if (control && key == SDLK_END) {
        return Key::extended(scancode::ctrlEnd);
    }
    if (control && (key == SDLK_c || key == SDLK_PAUSE)) {
        return Key::character(keycode::breakKey);
    }
    // Relies on both ranges running without gaps: F3 gives scancode::f1 + 2. F12 matches nothing
    // here or below.
    if (key >= SDLK_F1 && key <= SDLK_F10) {
        return Key::extended(static_cast<std::uint8_t>(scancode::f1 + (key - SDLK_F1)));
    }
    for (const KeyMapping& mapping : keysWithoutCharacter) {
        if (mapping.sdlKey == key) {
            return mapping.key;
        }
    }
    return std::nullopt;
}

bool isKeypadDecimal(SDL_Keycode key, SDL_Scancode scancode) {
    // By the key's place first: with NumLock off some layouts name it Delete.
    return scancode == SDL_SCANCODE_KP_PERIOD || scancode == SDL_SCANCODE_KP_DECIMAL ||
           key == SDLK_KP_PERIOD || key == SDLK_KP_DECIMAL;
}

TextKeys keysOfText(const char* text, TextOrigin origin) {
    TextKeys result;
    // The bound is also the size of result.keys, and a character takes at least one byte, so the
    // keys fit.
    const std::size_t length = strnlen(text, SDL_TEXTINPUTEVENT_TEXT_SIZE);
    if (origin == TextOrigin::KeypadDecimal) {
        // The text itself is ignored: "," gives one ".", empty text no key.
        if (length > 0) {
            result.keys[result.count++] = Key::character('.');
        }
        return result;
    }
    std::size_t position = 0;
    while (position < length) {
        std::size_t used = 1;
        const std::optional<char32_t> unicode =
            decodeUtf8(text + position, length - position, used);
        // Moves on before the check, so that bytes that do not decode are skipped instead of being
        // tried forever.
        position += used;
        if (!unicode) {
            continue;
        }
        if (const std::optional<std::uint8_t> code = codePageCharacter(*unicode)) {
            result.keys[result.count++] = Key::character(*code);
        }
    }
    return result;
}

}  // namespace tessal
