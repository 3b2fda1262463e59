/*
 * Turns script text into key items and single keys back into script notation. parseKeyScript walks
 * the text once: a "<" sends the name up to its ">" through parseBracketed, and other characters
 * are decoded from UTF-8 and mapped to a screen code. Items are appended in text order, and the
 * first error stops the walk with its line and column. keyScriptText goes the other way and shares
 * the namedKeys table with the parser, so that a named key reads and writes alike.
 */
#include "keys/key_script.h"

#include <optional>

#include "base/message_catalog.h"
#include "keys/code_page.h"

namespace tessal {

namespace {

// One row serves both directions: parseBracketed looks up by name, keyScriptText by key.
struct NamedKey {
    std::string_view name;
    Key key;
};

// Order matters where two names share a key: keyScriptText takes the first match, so the break key
// is written <Ctrl+C> though <Ctrl+Break> is read as well. "lt" is needed because a bare "<" opens
// a name.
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

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// WaitTooLong is kept apart from Unknown so that parseKeyScript can name the limit instead of
// calling the key unknown.
enum class Parsed { Item, Unknown, WaitTooLong };

// "wait N": N a whole number, leading zeros allowed.
Parsed parseWait(std::string_view name, ScriptItem& item) {
    constexpr std::string_view prefix = "wait ";
    // A bare "wait " has no number and is unknown, not a wait of 0.
    if (name.substr(0, prefix.size()) != prefix || name.size() == prefix.size()) {
        return Parsed::Unknown;
    }
    std::uint64_t count = 0;
    bool tooLong = false;
    for (char digit : name.substr(prefix.size())) {
        if (digit < '0' || digit > '9') {
            return Parsed::Unknown;
        }
        count = count * 10 + static_cast<std::uint64_t>(digit - '0');
        if (count > longestWait) {
            // Remembered rather than returned at once, since a later non-digit still makes the
            // whole name unknown: "wait 2000000000" is too long, "wait 2000000000x" is no key.
            // "wait 1000000000" is just allowed.
            tooLong = true;
            count = longestWait;  // keeps the sum from overflowing
        }
    }
    if (tooLong) {
        return Parsed::WaitTooLong;
    }
    item = {ScriptItem::Kind::Wait, Key{}, static_cast<std::uint32_t>(count)};
    return Parsed::Item;
}

// Names match exactly, case included. `item` is written only when the result is Item.
Parsed parseBracketed(std::string_view name, ScriptItem& item) {
    for (const NamedKey& named : namedKeys) {
        if (named.name == name) {
            item = {ScriptItem::Kind::Press, named.key, 0};
            return Parsed::Item;
        }
    }
    if (const auto key = functionKey(name)) {
        item = {ScriptItem::Kind::Press, *key, 0};
        return Parsed::Item;
    }
    if (name == "record off" || name == "record on") {
        const bool off = name == "record off";
        item = {off ? ScriptItem::Kind::RecordOff : ScriptItem::Kind::RecordOn, Key{}, 0};
        return Parsed::Item;
    }
    return parseWait(name, item);
}

// The end of the bracketed name that starts after `open`: the first ">",
// or npos when the line or the text ends before one. Looks no further than
// the line's end, so that each character is looked at a bounded number of
// times however long the line.
std::size_t closingBracket(std::string_view text, std::size_t open) {
    for (std::size_t at = open + 1; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '>') {
            return at;
        }
        if (character == '\n' || character == '\r') {
            break;
        }
    }
    return std::string_view::npos;
}

// A name as an error message shows it: a line of the script may be long.
std::string shownName(std::string_view name) {
    // Counted in bytes: a name of 40 is shown whole, one of 41 as its first 40 and "...".
    constexpr std::size_t longestShown = 40;
    std::string shown(1, '<');
    shown.append(name.substr(0, longestShown));
    shown.append(name.size() > longestShown ? "...>" : ">");
    return shown;
}

}  // namespace

namespace {

// Keeps the array's last byte unwritten; whatever does not fit is dropped without a sign to the
// caller.
void appendText(KeyText& text, std::string_view part) {
    for (const char character : part) {
        if (text.length + 1 < sizeof text.text) {
            text.text[text.length++] = character;
        }
    }
}

// U+00E9 becomes C3 A9. There is no four-byte form, so the caller must stay below U+10000;
// keyScriptText does, as its characters come from the code page table.
void appendUtf8(KeyText& text, char32_t unicode) {
    char bytes[4] = {};
    std::size_t count = 0;
    if (unicode < 0x80) {
        bytes[count++] = static_cast<char>(unicode);
    } else if (unicode < 0x800) {
        bytes[count++] = static_cast<char>(0xC0 | (unicode >> 6));
        bytes[count++] = static_cast<char>(0x80 | (unicode & 0x3F));
    } else {
        bytes[count++] = static_cast<char>(0xE0 | (unicode >> 12));
        bytes[count++] = static_cast<char>(0x80 | ((unicode >> 6) & 0x3F));
        bytes[count++] = static_cast<char>(0x80 | (unicode & 0x3F));
    }
    appendText(text, {bytes, count});
}

}  // namespace

// The table is searched first, so that "<" comes out as <lt> and Enter by its name. A key that no
// script text stands for gives an empty text.
KeyText keyScriptText(Key key) {
    KeyText text;
    for (const NamedKey& named : namedKeys) {
        if (named.key == key) {
            appendText(text, "<");
            appendText(text, named.name);
            appendText(text, ">");
            return text;
        }
    }
    if (key.isExtended()) {
        // Relies on the ten function keys having consecutive scan codes from f1, as functionKey
        // does.
        if (key.scan >= scancode::f1 && key.scan < scancode::f1 + 10) {
            const int number = key.scan - scancode::f1 + 1;
            appendText(text, number == 10 ? "<F10>" : "<F");
            if (number < 10) {
                const char digit = static_cast<char>('0' + number);
                appendText(text, {&digit, 1});
                appendText(text, ">");
            }
        }
        return text;
    }
    // Only characters a script can type: the panel's line is no key.
    const std::optional<char32_t> unicode = unicodeOfCharacter(key.code);
    // The code must survive the way to Unicode and back: 0xC4 gives U+2500, which
    // codePageCharacter does not map, so the text stays empty.
    if (unicode && codePageCharacter(*unicode) == key.code) {
        appendUtf8(text, *unicode);
    }
    return text;
}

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
    // The test of name[1] refuses leading zeros: "F01" would otherwise pass as 1. "F0" and "F11"
    // fail the range.
    if (number < 1 || number > 10 || name[1] == '0') {
        return std::nullopt;
    }
    return Key::extended(static_cast<std::uint8_t>(scancode::f1 + number - 1));
}

// Appends to `script` without clearing it, so items already there stay in front. After a failure
// the items read before the error remain in it.
bool parseKeyScript(std::string_view text, KeyScript& script, KeyScriptError& error) {
    std::size_t line = 1;
    std::size_t column = 1;
    std::size_t at = 0;
    // Captures line and column by reference, so an error carries the position reached when it is
    // called.
    auto fail = [&](std::string what) {
        error = {line, column, std::move(what)};
        return false;
    };
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark) {
        at = byteOrderMark.size();  // written by some editors; no key
    }
    script.reserveForText(text.size() - at);
    while (at < text.size()) {
        const char character = text[at];
        if (character == '\n') {
            ++line;
            column = 1;
            ++at;
            continue;
        }
        // Takes no column and starts no line, so CR LF counts as one line end.
        if (character == '\r') {
            ++at;
            continue;
        }
        if (character == '<') {
            const std::size_t close = closingBracket(text, at);
            if (close == std::string_view::npos) {
                return fail(tr("\"<\" without its \">\" (write <lt> for the key <)"));
            }
            const std::string_view name = text.substr(at + 1, close - at - 1);
            ScriptItem item;
            switch (parseBracketed(name, item)) {
                case Parsed::Item:
                    break;
                case Parsed::WaitTooLong:
                    return fail(filled(tr("the number in %s is too large (at most %s)"),
                                       {shownName(name), std::to_string(longestWait)}));
                case Parsed::Unknown:
                    return fail(filled(tr("unknown key %s"), {shownName(name)}));
            }
            script.append(item);
            // Names that parse are plain ASCII, so bytes equal characters here: "<Enter>" at
            // column 1 has close - at = 6 and moves the column to 8.
            column += close - at + 1;
            at = close + 1;
            continue;
        }
        std::size_t used = 1;
        const auto unicode = decodeUtf8(text.data() + at, text.size() - at, used);
        if (!unicode) {
            return fail(
                tr("not UTF-8 (a byte that begins no character, or a malformed or overlong "
                   "sequence)"));
        }
        // A control character such as a tab is the key that types it.
        const auto code = (*unicode >= 1 && *unicode < 0x20)
                              ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(*unicode))
                              : codePageCharacter(*unicode);
        // U+0000 ends here too: the control range above starts at 1, and the code page has no
        // entry for it.
        if (!code) {
            return fail(tr("a character the screen has no glyph for"));
        }
        script.append({ScriptItem::Kind::Press, Key::character(*code), 0});
        // One column per character but `used` bytes of text: "é" moves the column by 1 and `at` by
        // 2.
        ++column;
        at += used;
    }
    // Names and multi-byte characters take fewer bytes as items than as text, so the room reserved
    // above may be far too large.
    script.releaseSpareRoom();
    return true;
}

}  // namespace tessal
