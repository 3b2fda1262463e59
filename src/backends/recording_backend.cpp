#include "backends/recording_backend.h"

#include "base/sweep_pace.h"

namespace tessal {

RecordingBackend::RecordingBackend(ScreenBackend& inner, GifWriter& writer, Clock clock,
                                   long frameMicroseconds)
    : inner_(inner), writer_(writer), clock_(clock), frameMicroseconds_(frameMicroseconds) {}

long long RecordingBackend::now() const {
    if (clock_ == Clock::Virtual) {
        return millisecondsFromMicroseconds(virtualMicroseconds_);
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

void RecordingBackend::present(const Framebuffer& picture) {
    writer_.show(picture, now());
    inner_.present(picture);
}

void RecordingBackend::presentWithPanel(const Framebuffer& picture, const Panel& panel) {
    placeSideBySide(picture, panel.picture, *sideBySide_);
    writer_.show(indexedPicture(*sideBySide_), now());
    inner_.presentWithPanel(picture, panel);
}

// The picture of a wait or a hold was presented just before it, so the
// frame being recorded is the one that stands meanwhile.
Key RecordingBackend::waitKey() {
    virtualMicroseconds_ += microsecondsFromMilliseconds(waitMilliseconds);
    return inner_.waitKey();
}

void RecordingBackend::holdFrame() {
    virtualMicroseconds_ += frameMicroseconds_;
    inner_.holdFrame();
}

}  // namespace tessal
