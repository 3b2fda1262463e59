#include "backends/layers/recording_backend.h"

#include "base/sweep_pace.h"

namespace tessal {

RecordingBackend::RecordingBackend(ScreenBackend& inner, GifWriter& writer, Clock clock,
                                   long frameMicroseconds)
    : ForwardingBackend(inner),
      writer_(writer),
      clock_(clock),
      frameMicroseconds_(frameMicroseconds) {}

long long RecordingBackend::clockMilliseconds() const {
    if (clock_ == Clock::Virtual) {
        return millisecondsFromMicroseconds(virtualMicroseconds_);
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

long long RecordingBackend::now() const {
    return (paused_ ? pausedSince_ : clockMilliseconds()) - pausedFor_;
}

IndexedPicture RecordingBackend::lastPicture() const {
    return lastWithPanel_ ? indexedPicture(*sideBySide_) : indexedPicture(*lastAlone_);
}

void RecordingBackend::show(const IndexedPicture& picture) {
    if (!paused_) {
        writer_.show(picture, now());
        anyShown_ = true;
    }
}

void RecordingBackend::present(const Framebuffer& picture) {
    *lastAlone_ = picture;
    lastWithPanel_ = false;
    show(indexedPicture(picture));
    inner().present(picture);
}

void RecordingBackend::presentWithPanel(const Framebuffer& picture, const Panel& panel) {
    placeSideBySide(picture, panel.picture, *sideBySide_);
    lastWithPanel_ = true;
    show(indexedPicture(*sideBySide_));
    inner().presentWithPanel(picture, panel);
}

// The sweep polls once a frame, after the frame's hold: a switch there
// counts from the frame just drawn, so that "<wait 10><record off>" keeps
// ten frames, and a "<record on>" before the first poll keeps the first.
std::optional<Key> RecordingBackend::pollKey() {
    askedAt_ = afterHold_ ? heldFrom_ : clockMilliseconds();
    afterHold_ = false;
    return inner().pollKey();
}

// The picture of a wait or a hold was presented just before it, so the
// frame being recorded is the one that stands meanwhile.
Key RecordingBackend::waitKey() {
    askedAt_ = clockMilliseconds();
    afterHold_ = false;
    virtualMicroseconds_ += microsecondsFromMilliseconds(waitMilliseconds);
    return inner().waitKey();
}

void RecordingBackend::holdFrame() {
    heldFrom_ = clockMilliseconds();
    afterHold_ = true;
    virtualMicroseconds_ += frameMicroseconds_;
    inner().holdFrame();
}

void RecordingBackend::pauseRecording() {
    if (paused_) {
        return;
    }
    paused_ = true;
    pausedSince_ = askedAt_;
}

// The picture that stands now starts a frame; when it is the one that stood
// at the pause, that frame just goes on.
void RecordingBackend::resumeRecording() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    pausedFor_ += askedAt_ - pausedSince_;
    writer_.show(lastPicture(), askedAt_ - pausedFor_);
    anyShown_ = true;
}

bool RecordingBackend::finish(const IndexedPicture& last, long long holdMilliseconds) {
    bool newFrame = false;
    if (!paused_ || !anyShown_) {
        newFrame = writer_.show(last, now());
    }
    return writer_.close(now() + (newFrame ? holdMilliseconds : 0));
}

}  // namespace tessal
