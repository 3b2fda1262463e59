// Types the keys of a key script ahead of whatever backend runs: its keys
// come first, then the backend's own (the real keyboard, or, headless, the
// end of the run). The script is fed as the program takes keys, so no key
// is lost to a queue's size.
#pragma once

#include <cstddef>
#include <cstdint>

#include "backends/layers/forwarding_backend.h"
#include "keys/key_script.h"

namespace tessal {

// What a script's <record off> and <record on> switch: told at the moment
// the program asks for the first key after them.
class RecordingSwitch {
public:
    virtual void pauseRecording() = 0;
    virtual void resumeRecording() = 0;

protected:
    ~RecordingSwitch() = default;
};

class ScriptedBackend final : public ForwardingBackend {
public:
    ScriptedBackend(ScreenBackend& inner, const KeyScript& script)
        : ForwardingBackend(inner), script_(script), next_(script.begin()) {}

    // Without a switch (no recording), <record off> and <record on> do nothing.
    void switchRecordingWith(RecordingSwitch& recording) { recording_ = &recording; }

    std::optional<Key> pollKey() override;
    Key waitKey() override;

private:
    void switchRecording(ScriptItem::Kind kind);
    // Every so many items the inner backend may pass time: a long script
    // types for seconds without a wait of its own.
    void countItem();

    RecordingSwitch* recording_ = nullptr;
    const KeyScript& script_;
    KeyScript::Iterator next_;
    std::uint64_t pendingWait_ = 0;
    std::uint32_t itemsUntilTime_ = 0;
};

}  // namespace tessal
