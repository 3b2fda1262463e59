// How a key script's items are held: a key with a character of its own is
// that character's byte (never 0); any other item is a 0, its kind and the
// bytes that kind needs. A script of plain text so takes no more memory than
// its text.
#include "keys/key_script.h"

namespace tessal {

namespace {

constexpr std::uint8_t escape = 0;

// The bytes an item of each kind keeps after its escape and kind.
constexpr std::size_t keyScriptPayloadBytes(ScriptItem::Kind kind) {
    switch (kind) {
        case ScriptItem::Kind::Press:
            return 2;  // code and scan
        case ScriptItem::Kind::Wait:
            return sizeof(std::uint32_t);
        case ScriptItem::Kind::RecordOff:
        case ScriptItem::Kind::RecordOn:
            return 0;
    }
    return 0;
}

}  // namespace

void KeyScript::append(const ScriptItem& item) {
    if (item.kind == ScriptItem::Kind::Press && item.key.code != escape) {
        bytes_.push_back(item.key.code);
        return;
    }
    bytes_.push_back(escape);
    bytes_.push_back(static_cast<std::uint8_t>(item.kind));
    switch (item.kind) {
        case ScriptItem::Kind::Press:
            bytes_.push_back(item.key.code);
            bytes_.push_back(item.key.scan);
            break;
        case ScriptItem::Kind::Wait:
            for (std::size_t shift = 0; shift < 32; shift += 8) {
                bytes_.push_back(static_cast<std::uint8_t>(item.polls >> shift));
            }
            break;
        case ScriptItem::Kind::RecordOff:
        case ScriptItem::Kind::RecordOn:
            break;
    }
}

void KeyScript::releaseSpareRoom() {
    // Shrinking copies the items, so it is worth it only for much room.
    if (bytes_.capacity() - bytes_.size() > bytes_.size()) {
        bytes_.shrink_to_fit();
    }
}

std::size_t KeyScript::itemBytesAt(std::size_t position) const {
    if (bytes_[position] != escape) {
        return 1;
    }
    return 2 + keyScriptPayloadBytes(static_cast<ScriptItem::Kind>(bytes_[position + 1]));
}

ScriptItem KeyScript::itemAt(std::size_t position) const {
    if (bytes_[position] != escape) {
        return {ScriptItem::Kind::Press, Key::character(bytes_[position]), 0};
    }
    ScriptItem item;
    item.kind = static_cast<ScriptItem::Kind>(bytes_[position + 1]);
    const std::uint8_t* payload = &bytes_[position + 2];
    switch (item.kind) {
        case ScriptItem::Kind::Press:
            item.key = Key{payload[0], payload[1]};
            break;
        case ScriptItem::Kind::Wait:
            for (std::size_t shift = 0; shift < 32; shift += 8) {
                item.polls |= static_cast<std::uint32_t>(*payload++) << shift;
            }
            break;
        case ScriptItem::Kind::RecordOff:
        case ScriptItem::Kind::RecordOn:
            break;
    }
    return item;
}

ScriptItem KeyScript::Iterator::operator*() const {
    return script_->itemAt(position_);
}

KeyScript::Iterator& KeyScript::Iterator::operator++() {
    position_ += script_->itemBytesAt(position_);
    return *this;
}

}  // namespace tessal
