// Writes what the screen shows as an animated GIF with the four colours of
// the screen: every picture becomes a frame, shown for as long as it stood,
// and only the rectangle that changed since the frame before is stored (a
// picture that stood longer than a frame's delay can hold, 655.35 s, is
// continued in frames of one unchanged pixel). Each
// pixel may be written as a block, so that a slide need not blur a small GIF.
#pragma once

#include <array>
#include <cstdint>

#include "base/framebuffer.h"
#include "base/palette.h"
#include "base/pixel_block.h"
#include "output/output_file.h"
#include "output/scaled_rows.h"

struct GifFileType;

namespace tessal {

// Writes frames as they come; a frame is written once the next one starts,
// when its duration is known. Only the rectangle that changed is stored. A
// frame that would stand less than 2 centiseconds is merged into the next
// (a last one that short is left out, unless it is the only one), and the
// delays are rounded on the running total, so that the animation as a whole
// keeps the time it took.
class GifWriter {
public:
    GifWriter() = default;
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;
    ~GifWriter();

    // Writes into `output`, which must outlive the writer (committing it is
    // the caller's part). Every picture shown must then be `width` x
    // `height`; false when that is larger than the writer takes or the file
    // cannot be written. `colours` are the four entries of its colour table.
    bool open(OutputFile& output, int width = screenWidth, int height = screenHeight,
              PixelBlock block = {}, const Rgb (&colours)[4] = palette);
    // The picture is on the screen from `milliseconds` on; the same picture
    // again only lets the current frame stand longer. True for a new frame.
    bool show(const IndexedPicture& picture, long long milliseconds);
    bool show(const Framebuffer& picture, long long milliseconds) {
        return show(indexedPicture(picture), milliseconds);
    }
    // Ends the last frame at `milliseconds` and closes the file.
    bool close(long long milliseconds);

private:
    using Pixels = std::array<std::uint8_t, widestPicture * screenHeight>;

    // `last`: no frame follows, so a short one cannot be merged.
    bool writePending(long long endMilliseconds, bool last);
    bool writeFrame(long long delay, int left, int top, int right, int bottom);
    bool writeArea(int left, int top, int right, int bottom);

    GifFileType* gif_ = nullptr;
    int width_ = screenWidth;
    int height_ = screenHeight;
    PixelBlock block_;
    Pixels pending_{};
    Pixels written_{};  // what the frames so far add up to
    std::array<std::uint8_t, widestScaledRow> scaledRow_{};
    bool hasPending_ = false;
    bool hasWritten_ = false;
    bool failed_ = false;
    long long writtenCentiseconds_ = 0;
};

}  // namespace tessal
