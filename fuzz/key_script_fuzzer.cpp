// Feeds arbitrary bytes to the key-script parser. A script that parses is
// written back in its plainest form (one key, wait or switch per item, "<lt>" for
// "<", named keys by name) and must parse to the very same items; a script
// that fails must name a place inside the text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "keys/code_page.h"
#include "keys/key_script.h"
#include "support/key_script_memory.h"

namespace {

using tessal::Key;
using tessal::KeyScript;
using tessal::KeyScriptError;
using tessal::ScriptItem;

void appendUtf8(std::string& text, char32_t unicode) {
    if (unicode < 0x80) {
        text += static_cast<char>(unicode);
    } else if (unicode < 0x800) {
        text += static_cast<char>(0xC0 | (unicode >> 6));
        text += static_cast<char>(0x80 | (unicode & 0x3F));
    } else if (unicode < 0x10000) {
        text += static_cast<char>(0xE0 | (unicode >> 12));
        text += static_cast<char>(0x80 | ((unicode >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (unicode & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (unicode >> 18));
        text += static_cast<char>(0x80 | ((unicode >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((unicode >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (unicode & 0x3F));
    }
}

// For every screen character, one way to type it in a script: its UTF-8
// text, or empty when only a named key gives it.
const std::array<std::string, 256>& typedForms() {
    static const std::array<std::string, 256> forms = [] {
        std::array<std::string, 256> table;
        for (char32_t unicode = 0x20; unicode < 0x30000; ++unicode) {
            if (unicode >= 0xD800 && unicode < 0xE000) {
                continue;
            }
            const auto code = tessal::codePageCharacter(unicode);
            if (code && table[*code].empty()) {
                appendUtf8(table[*code], unicode);
            }
        }
        // Control characters stand for themselves, except the two that
        // end a line of the script.
        for (int code = 1; code < 0x20; ++code) {
            if (code != '\n' && code != '\r' && table[code].empty()) {
                table[code] = std::string(1, static_cast<char>(code));
            }
        }
        return table;
    }();
    return forms;
}

std::string keyName(Key key) {
    if (key.isExtended()) {
        switch (key.scan) {
            case tessal::scancode::left:
                return "Left";
            case tessal::scancode::right:
                return "Right";
            case tessal::scancode::up:
                return "Up";
            case tessal::scancode::down:
                return "Down";
            case tessal::scancode::home:
                return "Home";
            case tessal::scancode::end:
                return "End";
            case tessal::scancode::insert:
                return "Ins";
            case tessal::scancode::del:
                return "Del";
            case tessal::scancode::ctrlEnd:
                return "Ctrl+End";
            default:
                if (key.scan >= tessal::scancode::f1 && key.scan < tessal::scancode::f1 + 10) {
                    return "F" + std::to_string(key.scan - tessal::scancode::f1 + 1);
                }
                std::abort();  // the parser made a key no script can name
        }
    }
    switch (key.code) {
        case tessal::keycode::enter:
            return "Enter";
        case tessal::keycode::escape:
            return "Esc";
        case tessal::keycode::backspace:
            return "Backspace";
        case '<':
            return "lt";
        default:
            return "";
    }
}

std::string writeScript(const KeyScript& script) {
    std::string text;
    std::size_t count = 0;
    for (const ScriptItem& item : script) {
        if (item.kind == ScriptItem::Kind::Wait) {
            text += "<wait " + std::to_string(item.polls) + ">";
        } else if (item.kind == ScriptItem::Kind::RecordOff) {
            text += "<record off>";
        } else if (item.kind == ScriptItem::Kind::RecordOn) {
            text += "<record on>";
        } else if (const std::string name = keyName(item.key); !name.empty()) {
            text += "<" + name + ">";
        } else {
            const std::string& form = typedForms()[item.key.code];
            if (form.empty()) {
                std::abort();  // a character no script can type
            }
            text += form;
        }
        // Line breaks between items must not change anything.
        if (++count % 7 == 0) {
            text += count % 14 == 0 ? "\r\n" : "\n";
        }
    }
    return text;
}

bool sameItems(const KeyScript& first, const KeyScript& second) {
    auto a = first.begin();
    auto b = second.begin();
    for (; a != first.end() && b != second.end(); ++a, ++b) {
        const ScriptItem x = *a;
        const ScriptItem y = *b;
        if (x.kind != y.kind || x.key != y.key || x.polls != y.polls) {
            return false;
        }
    }
    return a == first.end() && b == second.end();
}

// A long line: the input's text as the reader reads it (without the one
// byte-order mark it skips at the very start, and without line breaks),
// repeated on one line to 256 KiB. The line starts with a byte-order mark
// of its own, which the reader skips, so that a second mark of the input
// is read as the input's own character in every repetition, as it is in
// the input. A text that reads must read, repeated, as its items
// repeated: a reader that works on short lines only, or takes time in the
// square of a line's length (the fuzz run's short timeout for this
// target), is caught here.
void checkLongLine(std::string_view text) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string copy;
    for (const char character : text.substr(text.rfind(byteOrderMark, 0) == 0 ? 3 : 0)) {
        if (character != '\n' && character != '\r') {
            copy += character;
        }
    }
    KeyScript once;
    KeyScriptError error;
    if (copy.empty() || !tessal::parseKeyScript(text, once, error)) {
        return;
    }
    constexpr std::size_t longLine = 256 * 1024;
    std::string line(byteOrderMark);
    std::size_t repeats = 0;
    while (line.size() < longLine) {
        line += copy;
        ++repeats;
    }
    KeyScript often;
    if (!tessal::parseKeyScript(line, often, error)) {
        std::abort();
    }
    auto repeated = often.begin();
    for (std::size_t repeat = 0; repeat < repeats; ++repeat) {
        for (const ScriptItem item : once) {
            if (repeated == often.end()) {
                std::abort();
            }
            const ScriptItem again = *repeated++;
            if (again.kind != item.kind || again.key != item.key || again.polls != item.polls) {
                std::abort();
            }
        }
    }
    if (repeated != often.end()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // One input in 64, chosen by a hash of its bytes, is also read as a long
    // line: that costs a thousand times a short input's time.
    std::uint32_t hash = 2166136261u;
    for (std::size_t at = 0; at < size; ++at) {
        hash = (hash ^ data[at]) * 16777619u;
    }
    if (hash % 64 == 0) {
        checkLongLine(text);
    }
    KeyScript script;
    KeyScriptError error;
    if (!tessal::parseKeyScript(text, script, error)) {
        std::size_t lines = 1;
        for (char character : text) {
            lines += character == '\n' ? 1 : 0;
        }
        if (error.line < 1 || error.line > lines || error.column < 1 || error.column > size ||
            error.what.empty()) {
            std::abort();
        }
        return 0;
    }
    if (tessal::KeyScriptMemory::storedBytes(script) > size) {
        std::abort();
    }
    const std::string written = writeScript(script);
    KeyScript again;
    if (!tessal::parseKeyScript(written, again, error) || !sameItems(script, again)) {
        std::abort();
    }
    return 0;
}
