#include "backends/recording_backend.h"

namespace tessal {

RecordingBackend::RecordingBackend(ScreenBackend& inner, GifWriter& writer, Clock clock,
                                   long frameMicroseconds)
    : inner_(inner), writer_(writer), clock_(clock), frameMicroseconds_(frameMicroseconds) {}

long long RecordingBackend::now() const {
    if (clock_ == Clock::Virtual) {
        return virtualMicroseconds_ / 1000;
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

void RecordingBackend::present(const Framebuffer& picture) {
    writer_.show(picture, now());
    inner_.present(picture);
}

Key RecordingBackend::waitKey(const Framebuffer& picture) {
    writer_.show(picture, now());
    virtualMicroseconds_ += waitMilliseconds * 1000;
    return inner_.waitKey(picture);
}

void RecordingBackend::holdFrame(const Framebuffer& picture) {
    writer_.show(picture, now());
    virtualMicroseconds_ += frameMicroseconds_;
    inner_.holdFrame(picture);
}

}  // namespace tessal
