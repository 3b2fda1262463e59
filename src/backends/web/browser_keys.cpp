#include "backends/web/browser_keys.h"

#include <optional>

#include "keys/code_page.h"
#include "keys/key_script.h"

namespace tessal {

namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// KeyboardEvent.key names of the keys without a character, besides F1 to
// F10, which it names as key scripts do. "Cancel" is what Windows reports
// for Ctrl+Break.
constexpr NamedKey namedKeys[] = {
    {"Enter", Key::character(keycode::enter)},
    {"Escape", Key::character(keycode::escape)},
    {"Backspace", Key::character(keycode::backspace)},
    {"Tab", Key::character(keycode::tab)},
    {"ArrowLeft", Key::extended(scancode::left)},
    {"ArrowRight", Key::extended(scancode::right)},
    {"ArrowUp", Key::extended(scancode::up)},
    {"ArrowDown", Key::extended(scancode::down)},
    {"Home", Key::extended(scancode::home)},
    {"End", Key::extended(scancode::end)},
    {"Insert", Key::extended(scancode::insert)},
    {"Delete", Key::extended(scancode::del)},
    {"Cancel", Key::character(keycode::breakKey)},
};

BrowserKey taken(Key key) {
    return BrowserKey{BrowserKeyUse::Program, key};
}

// The one Unicode character `key` holds, or nothing when it is a key's name.
std::optional<char32_t> singleCharacter(std::string_view key) {
    std::size_t used = 0;
    const std::optional<char32_t> unicode = decodeUtf8(key.data(), key.size(), used);
    if (!unicode || used != key.size()) {
        return std::nullopt;
    }
    return unicode;
}

}  // namespace

BrowserKey translateBrowserKey(const BrowserKeyEvent& event) {
    // Windows reports AltGr as Ctrl+Alt; AltGr+C types a character, no Break.
    const bool control = event.control && !event.alt;
    if (event.alt && event.key == "Enter") {
        return BrowserKey{BrowserKeyUse::Fullscreen, {}};
    }
    if (control && event.key == "End") {
        return taken(Key::extended(scancode::ctrlEnd));
    }
    if (control && (event.key == "c" || event.key == "C" || event.key == "Pause")) {
        return taken(Key::character(keycode::breakKey));
    }
    // A named key is the program's whatever is held with it: Alt+Left or
    // Cmd+Left would otherwise take the browser back a page.
    for (const NamedKey& named : namedKeys) {
        if (named.name == event.key) {
            return taken(named.key);
        }
    }
    if (const std::optional<Key> function = functionKey(event.key)) {
        return taken(*function);
    }
    // Ctrl or Cmd with a character is a shortcut of the browser's.
    if (control || event.meta || event.key.empty()) {
        return {};
    }
    const std::optional<char32_t> unicode = singleCharacter(event.key);
    if (!unicode || *unicode < 0x20) {
        return {};
    }
    // Characters the screen cannot show are left to the browser: typing
    // them does nothing in the program.
    if (const std::optional<std::uint8_t> code = codePageCharacter(*unicode)) {
        return taken(Key::character(*code));
    }
    return {};
}

}  // namespace tessal
