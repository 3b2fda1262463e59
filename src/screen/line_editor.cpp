#include "screen/line_editor.h"

#include <cstdint>
#include <cstring>

#include "base/program_stop.h"

namespace tessal {

namespace {

constexpr int lastScrollingRow = 24;

class LineEditor {
public:
    LineEditor(GraphicsScreen& screen, TypedLine& line) : screen_(screen), line_(line) {
        const int row = screen.cursorRow();
        const int column = screen.cursorColumn();
        if (row > lastScrollingRow) {
            // Row 25 never scrolls: the characters that fit there stay, and
            // the rest continues from row 24 as written text would.
            headLength_ = static_cast<std::size_t>(textColumns - column + 1);
            headColumn_ = column;
            tailStart_ = lastScrollingRow * textColumns;
        } else {
            tailStart_ = (row - 1) * textColumns + column - 1;
        }
    }

    void run() {
        line_.length = 0;
        for (;;) {
            show(true);
            const Key key = screen_.waitKey();
            if (key.is(static_cast<char>(keycode::enter))) {
                finish();
                return;
            }
            if (key.is(static_cast<char>(keycode::breakKey))) {
                finish();
                throw ProgramError{"*Break*"};
            }
            handle(key);
        }
    }

private:
    void handle(Key key) {
        if (key.isExtended()) {
            handleExtended(key.scan);
        } else if (key.code == keycode::backspace) {
            if (position_ > 0) {
                --position_;
                erase(position_);
            }
        } else if (key.code == keycode::escape) {
            line_.length = 0;
            position_ = 0;
        } else {
            type(static_cast<char>(key.code));
        }
    }

    void handleExtended(std::uint8_t scan) {
        switch (scan) {
            case scancode::left:
                position_ -= position_ > 0 ? 1 : 0;
                break;
            case scancode::right:
                position_ += position_ < line_.length ? 1 : 0;
                break;
            case scancode::del:
                if (position_ < line_.length) {
                    erase(position_);
                }
                break;
            case scancode::end:
                position_ = line_.length;
                break;
            case scancode::ctrlEnd:
                line_.length = position_;
                break;
            case scancode::insert:
                inserting_ = !inserting_;
                break;
            default:
                screen_.beep();
                break;
        }
    }

    void type(char character) {
        const bool grows = inserting_ || position_ == line_.length;
        if (grows && line_.length == maximumLineLength) {
            screen_.beep();
            return;
        }
        if (grows) {
            std::memmove(line_.text + position_ + 1, line_.text + position_,
                         line_.length - position_);
            ++line_.length;
        }
        line_.text[position_++] = character;
    }

    void erase(std::size_t at) {
        std::memmove(line_.text + at, line_.text + at + 1, line_.length - at - 1);
        --line_.length;
    }

    // Row and column of the cell that holds character `offset` of the line,
    // scrolling the screen first when that cell lies below row 24.
    void cellOf(std::size_t offset, int& row, int& column) {
        if (offset < headLength_) {
            row = textRows;
            column = headColumn_ + static_cast<int>(offset);
            return;
        }
        int linear = tailStart_ + static_cast<int>(offset - headLength_);
        while (linear / textColumns + 1 > lastScrollingRow) {
            screen_.scrollTextRows();
            tailStart_ -= textColumns;
            linear -= textColumns;
        }
        row = linear / textColumns + 1;
        column = linear % textColumns + 1;
    }

    // Draws the line, the block at the typing position, and blanks over
    // what a longer earlier state of the line left behind: only the cells
    // whose character or look changed since they were last drawn, so that a
    // key costs a cell or two rather than the whole line.
    void show(bool withBlock) {
        int row = 0;
        int column = 0;
        cellOf(position_ > line_.length ? position_ : line_.length, row, column);
        const std::size_t drawn = shown_ > line_.length + 1 ? shown_ : line_.length + 1;
        for (std::size_t offset = 0; offset < drawn; ++offset) {
            const bool typed = offset < line_.length;
            const auto character = static_cast<std::uint8_t>(typed ? line_.text[offset] : ' ');
            CellLook look = CellLook::Normal;
            if (withBlock && offset == position_) {
                look = inserting_ ? CellLook::LowerBlock : CellLook::Block;
            }
            DrawnCell& cell = drawnCells_[offset];
            if (cell.drawn && cell.character == character && cell.look == look) {
                continue;
            }
            cellOf(offset, row, column);
            screen_.drawCell(row, column, character, look);
            cell = {true, character, look};
        }
        shown_ = line_.length + 1;
    }

    void finish() {
        show(false);
        int row = 0;
        int column = 0;
        cellOf(line_.length, row, column);
        screen_.placeCursor(row, column);
    }

    GraphicsScreen& screen_;
    TypedLine& line_;
    // Cell index (row-major from (1, 1)) of the first character after those
    // pinned to row 25, which are only there when the line begins on row 25.
    int tailStart_ = 0;
    std::size_t headLength_ = 0;
    int headColumn_ = 1;
    std::size_t position_ = 0;
    std::size_t shown_ = 0;  // cells the line covered when last drawn
    bool inserting_ = false;
    // What each cell of the line shows; scrolling moves the cells and what
    // they show together, so the offsets stay true.
    struct DrawnCell {
        bool drawn = false;
        std::uint8_t character = 0;
        CellLook look = CellLook::Normal;
    };
    DrawnCell drawnCells_[maximumLineLength + 1];
};

}  // namespace

void editLine(GraphicsScreen& screen, TypedLine& line) {
    LineEditor(screen, line).run();
}

}  // namespace tessal
