// Writes what the screen shows as an animated GIF with the four colours of
// the screen: every picture becomes a frame, shown for as long as it stood,
// and only the rectangle that changed since the frame before is stored.
#pragma once

#include "base/framebuffer.h"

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

}  // namespace tessal
