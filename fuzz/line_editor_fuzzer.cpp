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
#include "backends/layers/scripted_backend.h"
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

// The editing keys as a person reads them off the keyboard, told apart from
// the editor's own code: the line is what stands left of the cursor and
// what stands right of it, and every key moves characters between the two.
class LineModel {
public:
    // True when the key ends the line (Enter or a break).
    bool press(Key key) {
        if (key == Key::character(keycode::enter) || key == Key::character(keycode::breakKey)) {
            return true;
        }
        if (key == Key::character(keycode::backspace)) {
            if (!left_.empty()) {
                left_.pop_back();
            }
        } else if (key == Key::character(keycode::escape)) {
            left_.clear();
            right_.clear();
        } else if (key == Key::extended(scancode::left)) {
            if (!left_.empty()) {
                right_.insert(right_.begin(), left_.back());
                left_.pop_back();
            }
        } else if (key == Key::extended(scancode::right)) {
            if (!right_.empty()) {
                left_.push_back(right_.front());
                right_.erase(right_.begin());
            }
        } else if (key == Key::extended(scancode::del)) {
            if (!right_.empty()) {
                right_.erase(right_.begin());
            }
        } else if (key == Key::extended(scancode::end)) {
            left_ += right_;
            right_.clear();
        } else if (key == Key::extended(scancode::ctrlEnd)) {
            right_.clear();
        } else if (key == Key::extended(scancode::insert)) {
            inserting_ = !inserting_;
        } else if (key.isExtended()) {
            ++beeps;
        } else {
            type(static_cast<char>(key.code));
        }
        return false;
    }

    std::string text() const { return left_ + right_; }
    int beeps = 0;

private:
    void type(char character) {
        // Overwriting replaces the character right of the cursor; at the
        // line's end, or inserting, the line grows, up to its longest.
        if (!inserting_ && !right_.empty()) {
            right_.erase(right_.begin());
        } else if (left_.size() + right_.size() == tessal::maximumLineLength) {
            ++beeps;
            return;
        }
        left_.push_back(character);
    }

    std::string left_;
    std::string right_;
    bool inserting_ = false;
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
    const std::string expected = model.text();
    if (line.length > tessal::maximumLineLength || line.length != expected.size() ||
        std::memcmp(line.text, expected.data(), line.length) != 0) {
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
