#include "keys/key_script.h"

#include <optional>

#include "keys/code_page.h"

namespace tessal {

namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

constexpr NamedKey namedKeys[] = {
    {"Enter", Key::character(keycode::enter)},
    {"Esc", Key::character(keycode::escape)},
    {"Backspace", Key::character(keycode::backspace)},
    {"Tab", Key::character(keycode::tab)},
    {"Left", Key::extended(scancode::left)},
    {"Right", Key::extended(scancode::right)},
    {"Up", Key::extended(scancode::up)},
    {"Down", Key::extended(scancode::down)},
    {"Home", Key::extended(scancode::home)},
    {"End", Key::extended(scancode::end)},
    {"Ins", Key::extended(scancode::insert)},
    {"Del", Key::extended(scancode::del)},
    {"Ctrl+End", Key::extended(scancode::ctrlEnd)},
    {"Ctrl+C", Key::character(keycode::breakKey)},
    {"Ctrl+Break", Key::character(keycode::breakKey)},
    {"lt", Key::character('<')},
};

constexpr std::uint64_t longestWait = 1'000'000'000;

std::optional<Key> functionKey(std::string_view name) {
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F') {
        return std::nullopt;
    }
    int number = 0;
    for (char digit : name.substr(1)) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        number = number * 10 + (digit - '0');
    }
    if (number < 1 || number > 10 || name[1] == '0') {
        return std::nullopt;
    }
    return Key::extended(static_cast<std::uint8_t>(scancode::f1 + number - 1));
}

std::optional<std::uint64_t> waitCount(std::string_view name) {
    constexpr std::string_view prefix = "wait ";
    if (name.substr(0, prefix.size()) != prefix || name.size() == prefix.size()) {
        return std::nullopt;
    }
    std::uint64_t count = 0;
    for (char digit : name.substr(prefix.size())) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        count = count * 10 + static_cast<std::uint64_t>(digit - '0');
        if (count > longestWait) {
            return std::nullopt;
        }
    }
    return count;
}

bool parseBracketed(std::string_view name, ScriptItem& item) {
    for (const NamedKey& named : namedKeys) {
        if (named.name == name) {
            item = {ScriptItem::Kind::Press, named.key, 0};
            return true;
        }
    }
    if (const auto key = functionKey(name)) {
        item = {ScriptItem::Kind::Press, *key, 0};
        return true;
    }
    if (const auto polls = waitCount(name)) {
        item = {ScriptItem::Kind::Wait, Key{}, *polls};
        return true;
    }
    return false;
}

}  // namespace

bool parseKeyScript(std::string_view text, KeyScript& script, KeyScriptError& error) {
    std::size_t line = 1;
    std::size_t column = 1;
    std::size_t at = 0;
    auto fail = [&](std::string what) {
        error = {line, column, std::move(what)};
        return false;
    };
    while (at < text.size()) {
        const char character = text[at];
        if (character == '\n') {
            ++line;
            column = 1;
            ++at;
            continue;
        }
        if (character == '\r') {
            ++at;
            continue;
        }
        if (character == '<') {
            const std::size_t close = text.find('>', at);
            const std::size_t lineEnd = text.find_first_of("\r\n", at);
            if (close == std::string_view::npos || close > lineEnd) {
                return fail("\"<\" without its \">\" (write <lt> for the key <)");
            }
            const std::string_view name = text.substr(at + 1, close - at - 1);
            ScriptItem item;
            if (!parseBracketed(name, item)) {
                return fail("unknown key <" + std::string(name) + ">");
            }
            script.items.push_back(item);
            column += close - at + 1;
            at = close + 1;
            continue;
        }
        std::size_t used = 1;
        const auto unicode = decodeUtf8(text.data() + at, text.size() - at, used);
        if (!unicode) {
            return fail("not a UTF-8 character");
        }
        // A control character such as a tab is the key that types it.
        const auto code = (*unicode >= 1 && *unicode < 0x20)
                              ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(*unicode))
                              : codePageCharacter(*unicode);
        if (!code) {
            return fail("a character the screen has no glyph for");
        }
        script.items.push_back({ScriptItem::Kind::Press, Key::character(*code), 0});
        ++column;
        at += used;
    }
    return true;
}

}  // namespace tessal
