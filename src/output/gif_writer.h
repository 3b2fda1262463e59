// Recording what the screen shows as an animated GIF: every picture the
// program presents becomes a frame, shown for as long as it stood on the
// screen. The window times frames by the clock; a headless run by the
// time a window would take: the sweep's pace for its frames and one second
// for each wait for a key.
#pragma once

#include <chrono>

#include "screen/framebuffer.h"
#include "screen/screen_backend.h"

struct GifFileType;

namespace tessal {

// Writes frames as they come; a frame is written once the next one starts,
// when its duration is known. Only the rectangle that changed is stored.
class GifWriter {
public:
    GifWriter() = default;
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;
    ~GifWriter();

    bool open(const char* path);
    // The picture is on the screen from `milliseconds` on; the same picture
    // again only lets the current frame stand longer. True for a new frame.
    bool show(const Framebuffer& picture, long long milliseconds);
    // Ends the last frame at `milliseconds` and closes the file.
    bool close(long long milliseconds);

private:
    bool writePending(long long endMilliseconds);

    GifFileType* gif_ = nullptr;
    Framebuffer pending_;
    Framebuffer written_;  // what the frames so far add up to
    bool hasPending_ = false;
    bool hasWritten_ = false;
    bool failed_ = false;
    long long writtenCentiseconds_ = 0;
};

// Sits between the screen and the backend and hands every picture shown to
// the writer, with the time it appeared.
class RecordingBackend final : public ScreenBackend {
public:
    enum class Clock { Real, Virtual };

    // `frameMicroseconds`: the pace a virtual clock gives each sweep frame.
    RecordingBackend(ScreenBackend& inner, GifWriter& writer, Clock clock, long frameMicroseconds);

    void present(const Framebuffer& picture) override;
    std::optional<Key> pollKey() override { return inner_.pollKey(); }
    Key waitKey(const Framebuffer& picture) override;
    void beep() override { inner_.beep(); }
    void holdFrame(const Framebuffer& picture) override;

    long long now() const;

private:
    static constexpr long long waitMilliseconds = 1000;

    ScreenBackend& inner_;
    GifWriter& writer_;
    Clock clock_;
    long frameMicroseconds_;
    long long virtualMicroseconds_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace tessal
