// Key scripts: the keys a run without a person types, read before the
// program starts. Every character but "<", carriage return and line feed is
// one key; named keys stand in angle brackets ("<Enter>", "<F1>", "<lt>"),
// "<wait N>" lets the next N polls that do not wait find no key, and
// "<record off>" and "<record on>" pause and resume the recording.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/key.h"

namespace tessal {

// The longest key script the program takes: far beyond any lesson typed by
// hand or recorded, and small enough that reading a device that never ends
// (/dev/zero) stops at once.
inline constexpr std::size_t longestKeyScriptBytes = 16 * 1024 * 1024;

// The longest <wait N>.
inline constexpr std::uint32_t longestWait = 1'000'000'000;

struct ScriptItem {
    // A new kind of item gets a name here, its bytes in keyScriptPayloadBytes
    // (key_script_store.cpp) and its meaning in the scripted backend.
    // RecordOff and RecordOn pause and resume a recording where they stand.
    enum class Kind : std::uint8_t { Press, Wait, RecordOff, RecordOn };
    Kind kind = Kind::Press;
    Key key;                  // for Press
    std::uint32_t polls = 0;  // for Wait
};

// The items of a script, held compactly: a key with a character of its own
// (nearly every key of a script) takes one byte, any other item a few.
class KeyScript {
public:
    class Iterator {
    public:
        // Items are made as they are read, so the iterator hands out
        // values: an input iterator to older code, a forward one to C++20's.
        using iterator_category = std::input_iterator_tag;
        using iterator_concept = std::forward_iterator_tag;
        using value_type = ScriptItem;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = ScriptItem;

        Iterator() = default;
        ScriptItem operator*() const;
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) {
            return a.position_ == b.position_;
        }

    private:
        friend class KeyScript;
        Iterator(const KeyScript* script, std::size_t position)
            : script_(script), position_(position) {}
        const KeyScript* script_ = nullptr;
        std::size_t position_ = 0;
    };

    void append(const ScriptItem& item);
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, bytes_.size()}; }
    bool empty() const { return bytes_.empty(); }
    // Room for items read from `textBytes` of script text, which never
    // take more bytes than their text.
    void reserveForText(std::size_t textBytes) { bytes_.reserve(textBytes); }
    // Gives back reserved room that stayed unused, when that is much.
    void releaseSpareRoom();

private:
    // The tests' and fuzzers' look at the memory the items take.
    friend struct KeyScriptMemory;

    std::size_t itemBytesAt(std::size_t position) const;
    ScriptItem itemAt(std::size_t position) const;

    std::vector<std::uint8_t> bytes_;
};

struct KeyScriptError {
    std::size_t line = 0;    // from 1
    std::size_t column = 0;  // from 1, in characters
    std::string what;
};

// "F1" to "F10" as the keys they name; nothing for any other text.
std::optional<Key> functionKey(std::string_view name);

// Returns false and fills `error` when the script does not parse. Takes time
// in proportion to the text's length, however its lines are laid out.
bool parseKeyScript(std::string_view text, KeyScript& script, KeyScriptError& error);

}  // namespace tessal
