// Records what the screen shows: sits between the screen and the backend and
// hands every picture shown to the GIF writer, with the time it appeared. The
// window times frames by the clock; a headless run by the time a window would
// take: the sweep's pace for its frames and one second for each wait for a key.
#pragma once

#include <chrono>
#include <memory>

#include "base/framebuffer.h"
#include "base/screen_backend.h"
#include "base/side_by_side.h"
#include "output/gif_writer.h"

namespace tessal {

// Sits between the screen and the backend and hands every picture shown to
// the writer, with the time it appeared.
class RecordingBackend final : public ScreenBackend {
public:
    enum class Clock { Real, Virtual };

    // `frameMicroseconds`: the pace a virtual clock gives each sweep frame.
    RecordingBackend(ScreenBackend& inner, GifWriter& writer, Clock clock, long frameMicroseconds);

    void present(const Framebuffer& picture) override;
    // Records the picture with the panel to its right.
    void presentWithPanel(const Framebuffer& picture, const Panel& panel) override;
    std::optional<Key> pollKey() override { return inner_.pollKey(); }
    Key waitKey() override;
    void beep() override { inner_.beep(); }
    void holdFrame() override;

    long long now() const;

private:
    static constexpr long long waitMilliseconds = 1000;

    ScreenBackend& inner_;
    GifWriter& writer_;
    Clock clock_;
    long frameMicroseconds_;
    long long virtualMicroseconds_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    // Made before the run starts, not while it runs.
    std::unique_ptr<SideBySide> sideBySide_ = std::make_unique<SideBySide>();
};

}  // namespace tessal
