/*
 * Walks the script with one cursor shared by pollKey and waitKey. A poll uses up a wait one empty
 * answer at a time, while waitKey skips it; both carry out the recording switches they pass on the
 * way to a key. Once the script is used up, both ask the inner backend.
 */
#include "backends/layers/scripted_backend.h"

#include "base/stop_signal.h"

namespace tessal {

void ScriptedBackend::switchRecording(ScriptItem::Kind kind) {
    if (recording_ == nullptr) {
        return;
    }
    if (kind == ScriptItem::Kind::RecordOff) {
        recording_->pauseRecording();
    } else {
        recording_->resumeRecording();
    }
}

// The count starts at 0 and runs on across both calls, so time passes before the 1st item, the
// 17th, the 33rd and so on.
void ScriptedBackend::countItem() {
    constexpr std::uint32_t itemsBetweenTimes = 16;
    if (itemsUntilTime_ == 0) {
        itemsUntilTime_ = itemsBetweenTimes;
        inner().passTime();
    }
    --itemsUntilTime_;
}

std::optional<Key> ScriptedBackend::pollKey() {
    stopIfSignalled();
    while (pendingWait_ == 0 && next_ != script_.end()) {
        countItem();
        const ScriptItem item = *next_++;
        switch (item.kind) {
            case ScriptItem::Kind::Press:
                return item.key;
            case ScriptItem::Kind::Wait:
                pendingWait_ = item.polls;
                break;
            case ScriptItem::Kind::RecordOff:
            case ScriptItem::Kind::RecordOn:
                switchRecording(item.kind);
                break;
        }
    }
    // The poll that reads a wait already counts towards it: after <wait 3> this poll and the next
    // two return nothing, and the fourth reads on.
    if (pendingWait_ > 0) {
        --pendingWait_;
        return std::nullopt;
    }
    return inner().pollKey();
}

Key ScriptedBackend::waitKey() {
    stopIfSignalled();
    // A wait for a key passes over any pending wait at once.
    pendingWait_ = 0;
    while (next_ != script_.end()) {
        countItem();
        const ScriptItem item = *next_++;
        switch (item.kind) {
            case ScriptItem::Kind::Press:
                return item.key;
            case ScriptItem::Kind::Wait:
                break;
            case ScriptItem::Kind::RecordOff:
            case ScriptItem::Kind::RecordOn:
                switchRecording(item.kind);
                break;
        }
    }
    return inner().waitKey();
}

}  // namespace tessal
