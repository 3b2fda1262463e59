/*
 * Plays the script's presses and waits first; once its items are used up, keys come from the inner
 * backend.
 */
#include "backends/scripted_backend.h"

namespace tessal {

std::optional<Key> ScriptedBackend::pollKey() {
    while (pendingWait_ == 0 && next_ < script_.items.size()) {
        const ScriptItem& item = script_.items[next_++];
        if (item.kind == ScriptItem::Kind::Press) {
            return item.key;
        }
        // A wait of 2 makes two polls return nothing, this one included; a wait of 0 lets the loop
        // read on.
        pendingWait_ = item.polls;
    }
    if (pendingWait_ > 0) {
        --pendingWait_;
        return std::nullopt;
    }
    return inner_.pollKey();
}

Key ScriptedBackend::waitKey() {
    // A wait for a key passes over any pending wait at once.
    pendingWait_ = 0;
    while (next_ < script_.items.size()) {
        const ScriptItem& item = script_.items[next_++];
        if (item.kind == ScriptItem::Kind::Press) {
            return item.key;
        }
    }
    return inner_.waitKey();
}

}  // namespace tessal
