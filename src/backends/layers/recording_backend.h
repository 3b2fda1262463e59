// Records what the screen shows: sits between the screen and the backend and
// hands every picture shown to the GIF writer, with the time it appeared. The
// window times frames by the clock; a headless run by the time a window would
// take: the sweep's pace for its frames and one second for each wait for a key.
// A key script may pause the recording and resume it: the time in between is
// left out, so the animation holds only the stretches recorded.
#pragma once

#include <chrono>
#include <memory>

#include "backends/layers/forwarding_backend.h"
#include "backends/layers/scripted_backend.h"
#include "base/framebuffer.h"
#include "base/side_by_side.h"
#include "output/gif_writer.h"

namespace tessal {

class RecordingBackend final : public ForwardingBackend, public RecordingSwitch {
public:
    enum class Clock { Real, Virtual };

    // `frameMicroseconds`: the pace a virtual clock gives each sweep frame.
    RecordingBackend(ScreenBackend& inner, GifWriter& writer, Clock clock, long frameMicroseconds);

    void present(const Framebuffer& picture) override;
    // Records the picture with the panel to its right.
    void presentWithPanel(const Framebuffer& picture, const Panel& panel) override;
    std::optional<Key> pollKey() override;
    Key waitKey() override;
    void holdFrame() override;

    // Both take effect at the moment the program last asked for a key (in
    // the sweep: when the frame before that poll was drawn).
    void pauseRecording() override;
    void resumeRecording() override;

    // Ends the recording with the last picture, held `holdMilliseconds`
    // when it is new; false when the file could not be written. The last
    // picture is left out while paused, unless nothing was recorded at all.
    bool finish(const IndexedPicture& last, long long holdMilliseconds);

    // The time of the recording: the clock less the paused stretches.
    long long now() const;

private:
    static constexpr long long waitMilliseconds = 1000;

    long long clockMilliseconds() const;
    void show(const IndexedPicture& picture);
    IndexedPicture lastPicture() const;

    GifWriter& writer_;
    Clock clock_;
    long frameMicroseconds_;
    long long virtualMicroseconds_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    long long askedAt_ = 0;      // the clock when the program last asked for a key
    long long heldFrom_ = 0;     // the clock when the last frame hold began
    bool afterHold_ = false;     // no key asked for since that hold
    long long pausedSince_ = 0;  // the clock when the recording was paused
    long long pausedFor_ = 0;    // the paused stretches so far
    bool paused_ = false;
    bool anyShown_ = false;
    // The last picture presented, shown on resuming: it is what stands then.
    // Made before the run starts, not while it runs.
    std::unique_ptr<Framebuffer> lastAlone_ = std::make_unique<Framebuffer>();
    std::unique_ptr<SideBySide> sideBySide_ = std::make_unique<SideBySide>();
    bool lastWithPanel_ = false;
};

}  // namespace tessal
