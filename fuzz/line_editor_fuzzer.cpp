// Types arbitrary key sequences into the line editor, one line after another
// as the line input does, on a screen over a key script and the headless
// backend. Each line must come out as a plain model of the editing keys
// says, at most 255 characters, shown on the screen as taken, with the
// cursor after it inside the grid; beeps must match; the run ends only when
// Enter, "*Break*" or the end of the keys says so.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "backends/headless_backend.h"
#include "backends/scripted_backend.h"
#include "base/program_stop.h"
#include "keys/key_script.h"
#include "screen/graphics_screen.h"
#include "screen/line_editor.h"

namespace {

using tessal::Key;
using tessal::ScriptItem;
namespace scancode = tessal::scancode;
namespace keycode = tessal::keycode;

constexpr std::uint8_t extendedKeys[] = {
    scancode::left, scancode::right,  scancode::up,  scancode::down,    scancode::home,
    scancode::end,  scancode::insert, scancode::del, scancode::ctrlEnd, scancode::f1,
};
constexpr std::uint8_t firstExtendedByte = 0xF0;
constexpr std::uint8_t anyScanByte = 0xFA;  // the next byte is a scan code
constexpr std::uint8_t waitByte = 0xFB;     // the next byte is a count of polls

// The editing keys as a person reads them off the keyboard.
class LineModel {
public:
    // True when the key ends the line (Enter or a break).
    bool press(Key key) {
        if (key.is(static_cast<char>(keycode::enter)) ||
            key.is(static_cast<char>(keycode::breakKey))) {
            return true;
        }
        if (key.isExtended()) {
            pressExtended(key.scan);
        } else if (key.code == keycode::backspace) {
            if (position > 0) {
                text.erase(--position, 1);
            }
        } else if (key.code == keycode::escape) {
            text.clear();
            position = 0;
        } else {
            type(static_cast<char>(key.code));
        }
        return false;
    }

    std::string text;
    std::size_t position = 0;
    bool inserting = false;
    int beeps = 0;

private:
    void pressExtended(std::uint8_t scan) {
        switch (scan) {
            case scancode::left:
                position -= position > 0 ? 1 : 0;
                break;
            case scancode::right:
                position += position < text.size() ? 1 : 0;
                break;
            case scancode::del:
                if (position < text.size()) {
                    text.erase(position, 1);
                }
                break;
            case scancode::end:
                position = text.size();
                break;
            case scancode::ctrlEnd:
                text.resize(position);
                break;
            case scancode::insert:
                inserting = !inserting;
                break;
            default:
                ++beeps;
                break;
        }
    }

    void type(char character) {
        const bool grows = inserting || position == text.size();
        if (grows && text.size() == tessal::maximumLineLength) {
            ++beeps;
        } else if (grows) {
            text.insert(position++, 1, character);
        } else {
            text[position++] = character;
        }
    }
};

bool cellShows(const tessal::Framebuffer& picture, int cell, std::uint8_t character) {
    static tessal::HeadlessBackend backend;
    static tessal::GraphicsScreen reference(backend);
    reference.drawCell(1, 1, character, tessal::CellLook::Normal);
    const int top = cell / tessal::textColumns * 8;
    const int left = cell % tessal::textColumns * 8;
    for (int y = 0; y < 8; ++y) {
        if (std::memcmp(&picture.pixels[top + y][left], &reference.picture().pixels[y][0], 8) !=
            0) {
            return false;
        }
    }
    return true;
}

// The line as taken: the model's text, and on the screen the text in the
// cells before the cursor and a blank (no block) under it. A line begun on
// row 25 keeps what fits there (`headColumn` is its first column, else 0)
// and goes on from row 24, which scrolls.
void checkTakenLine(const tessal::GraphicsScreen& screen, const tessal::TypedLine& line,
                    const LineModel& model, int headColumn) {
    if (line.length > tessal::maximumLineLength || line.length != model.text.size() ||
        std::memcmp(line.text, model.text.data(), line.length) != 0) {
        std::abort();
    }
    const std::size_t headLength =
        headColumn > 0 ? static_cast<std::size_t>(tessal::textColumns - headColumn + 1) : 0;
    const std::size_t onRow25 = line.length < headLength ? line.length : headLength;
    constexpr int row25 = (tessal::textRows - 1) * tessal::textColumns;
    for (std::size_t i = 0; i < onRow25; ++i) {
        if (!cellShows(screen.picture(), row25 + headColumn - 1 + static_cast<int>(i),
                       static_cast<std::uint8_t>(line.text[i]))) {
            std::abort();
        }
    }
    const int row = screen.cursorRow();
    const int column = screen.cursorColumn();
    const int lastRow = line.length < headLength ? tessal::textRows : tessal::textRows - 1;
    if (row < 1 || row > lastRow || column < 1 || column > tessal::textColumns) {
        std::abort();
    }
    const int cursorCell = (row - 1) * tessal::textColumns + column - 1;
    const int tailStart = cursorCell - static_cast<int>(line.length - onRow25);
    if (tailStart < 0) {
        std::abort();
    }
    for (std::size_t i = onRow25; i < line.length; ++i) {
        if (!cellShows(screen.picture(), tailStart + static_cast<int>(i - onRow25),
                       static_cast<std::uint8_t>(line.text[i]))) {
            std::abort();
        }
    }
    if (!cellShows(screen.picture(), cursorCell, ' ')) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // A line entry starts after its prompt, anywhere on the screen.
    const int startRow = data[0] % tessal::textRows + 1;
    const int startColumn = data[1] % tessal::textColumns + 1;
    tessal::KeyScript script;
    for (std::size_t at = 2; at < size; ++at) {
        const std::uint8_t byte = data[at];
        if (byte >= firstExtendedByte && byte < firstExtendedByte + sizeof extendedKeys) {
            script.append({ScriptItem::Kind::Press,
                           Key::extended(extendedKeys[byte - firstExtendedByte]), 0});
        } else if ((byte == anyScanByte || byte == waitByte) && at + 1 < size) {
            const std::uint8_t next = data[++at];
            script.append(byte == anyScanByte
                              ? ScriptItem{ScriptItem::Kind::Press, Key::extended(next), 0}
                              : ScriptItem{ScriptItem::Kind::Wait, Key{}, next});
        } else {
            script.append({ScriptItem::Kind::Press, Key::character(byte), 0});
        }
    }

    tessal::HeadlessBackend headless;
    tessal::ScriptedBackend scripted(headless, script);
    tessal::GraphicsScreen screen(scripted);
    screen.placeCursor(startRow, startColumn);

    // The model reads the same keys; a wait is no key to a line entry.
    tessal::KeyScript::Iterator next = script.begin();
    auto modelLine = [&](LineModel& model) {
        while (next != script.end()) {
            const ScriptItem item = *next++;
            if (item.kind == ScriptItem::Kind::Press && model.press(item.key)) {
                return item.key.code;
            }
        }
        return std::uint8_t{0};
    };
    int beeps = 0;
    int headColumn = startRow == tessal::textRows ? startColumn : 0;
    for (;;) {
        LineModel model;
        const std::uint8_t ending = modelLine(model);
        beeps += model.beeps;
        tessal::TypedLine line;
        try {
            tessal::editLine(screen, line);
        } catch (const tessal::ProgramStop&) {
            if (ending != 0 || next != script.end()) {
                std::abort();
            }
            break;
        } catch (const tessal::ProgramError& error) {
            if (std::strcmp(error.message, "*Break*") != 0 || ending != keycode::breakKey) {
                std::abort();
            }
            checkTakenLine(screen, line, model, headColumn);
            break;
        }
        if (ending != keycode::enter) {
            std::abort();
        }
        checkTakenLine(screen, line, model, headColumn);
        screen.endLine();
        headColumn = 0;  // the end of a line never leaves the cursor on row 25
    }
    if (headless.beeps() != beeps) {
        std::abort();
    }
    return 0;
}
