#include "output/gif_writer.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

#include "base/palette.h"

namespace tessal {

namespace {

// Browsers show a frame of 0 or 1 centiseconds for 10, so a frame shorter
// than this is not written but merged into the next one.
constexpr long long shortestDelay = 2;

struct ChangedArea {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

ChangedArea changedArea(const std::uint8_t* before, const std::uint8_t* after, int width,
                        int height) {
    ChangedArea area{width, height, -1, -1};
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int index = row * width + column;
            if (before[index] != after[index]) {
                area.left = column < area.left ? column : area.left;
                area.right = column > area.right ? column : area.right;
                area.top = row < area.top ? row : area.top;
                area.bottom = row;
            }
        }
    }
    return area;
}

// The longest delay a frame's control block holds, in centiseconds.
constexpr long long longestDelay = 65535;

// The first part of `rest` centiseconds that one frame stands: as long as a
// frame can, but leaving no rest shorter than the shortest frame.
long long firstPart(long long rest) {
    const long long part = std::min(rest, longestDelay);
    const long long left = rest - part;
    return left > 0 && left < shortestDelay ? rest - shortestDelay : part;
}

int writeBytes(GifFileType* gif, const GifByteType* bytes, int count) {
    const bool written =
        static_cast<OutputFile*>(gif->UserData)->write(bytes, static_cast<std::size_t>(count));
    return written ? count : 0;
}

bool putLoopForever(GifFileType* gif) {
    static const char application[] = "NETSCAPE2.0";
    static const unsigned char loop[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, application) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

}  // namespace

GifWriter::~GifWriter() {
    if (gif_ != nullptr) {
        int error = 0;
        EGifCloseFile(gif_, &error);
    }
}

bool GifWriter::open(OutputFile& output, int width, int height, PixelBlock block,
                     const Rgb (&colours)[4]) {
    if (width < 1 || width > widestPicture || height < 1 || height > screenHeight ||
        block.wide < 1 || block.wide > largestPixelBlock || block.tall < 1) {
        return false;
    }
    width_ = width;
    height_ = height;
    block_ = block;
    int error = 0;
    gif_ = EGifOpen(&output, writeBytes, &error);
    if (gif_ == nullptr) {
        return false;
    }
    GifColorType entries[4];
    for (int i = 0; i < 4; ++i) {
        entries[i] = {colours[i].red, colours[i].green, colours[i].blue};
    }
    ColorMapObject* map = GifMakeMapObject(4, entries);
    EGifSetGifVersion(gif_, true);
    const bool ok =
        map != nullptr &&
        EGifPutScreenDesc(gif_, width * block.wide, height * block.tall, 2, 0, map) == GIF_OK &&
        putLoopForever(gif_);
    GifFreeMapObject(map);
    failed_ = !ok;
    return ok;
}

bool GifWriter::show(const IndexedPicture& picture, long long milliseconds) {
    const auto size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (picture.width != width_ || picture.height != height_) {
        failed_ = true;
        return false;
    }
    if (hasPending_ && std::memcmp(pending_.data(), picture.pixels, size) == 0) {
        return false;
    }
    if (hasPending_ && !writePending(milliseconds, false)) {
        failed_ = true;
    }
    std::memcpy(pending_.data(), picture.pixels, size);
    hasPending_ = true;
    return true;
}

bool GifWriter::writePending(long long endMilliseconds, bool last) {
    // Delays are whole centiseconds; rounding the running total, not each
    // frame, keeps the animation's length true to the clock.
    const long long end = (endMilliseconds + 5) / 10;
    long long delay = end - writtenCentiseconds_;
    if (delay < shortestDelay) {
        if (!last) {
            return true;  // merged: the next picture replaces it and takes its time too
        }
        if (hasWritten_) {
            return true;  // the last, with no next to go into: left out
        }
        delay = shortestDelay;  // the only frame
    }
    writtenCentiseconds_ += delay;
    ChangedArea area = hasWritten_ ? changedArea(written_.data(), pending_.data(), width_, height_)
                                   : ChangedArea{};
    if (!hasWritten_ || area.empty()) {
        area = {0, 0, hasWritten_ ? 0 : width_ - 1, hasWritten_ ? 0 : height_ - 1};
    }
    const long long first = firstPart(delay);
    if (!writeFrame(first, area.left, area.top, area.right, area.bottom)) {
        return false;
    }
    written_ = pending_;
    hasWritten_ = true;
    // A picture that stood longer than one frame can say goes on standing
    // in frames that write one unchanged pixel.
    for (long long rest = delay - first; rest > 0;) {
        const long long part = firstPart(rest);
        if (!writeFrame(part, 0, 0, 0, 0)) {
            return false;
        }
        rest -= part;
    }
    return true;
}

bool GifWriter::writeFrame(long long delay, int left, int top, int right, int bottom) {
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, static_cast<int>(delay),
                                 NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    return EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
           writeArea(left, top, right, bottom);
}

// The pending picture's rectangle, each pixel as a block.
bool GifWriter::writeArea(int left, int top, int right, int bottom) {
    const int width = right - left + 1;
    if (EGifPutImageDesc(gif_, left * block_.wide, top * block_.tall, width * block_.wide,
                         (bottom - top + 1) * block_.tall, false, nullptr) != GIF_OK) {
        return false;
    }
    for (int row = top; row <= bottom; ++row) {
        widenRow(&pending_[static_cast<std::size_t>(row * width_ + left)], width, block_.wide,
                 scaledRow_.data());
        for (int repeat = 0; repeat < block_.tall; ++repeat) {
            if (EGifPutLine(gif_, scaledRow_.data(), width * block_.wide) != GIF_OK) {
                return false;
            }
        }
    }
    return true;
}

bool GifWriter::close(long long milliseconds) {
    if (gif_ == nullptr) {
        return false;
    }
    if (hasPending_ && !failed_ && !writePending(milliseconds, true)) {
        failed_ = true;
    }
    hasPending_ = false;
    int error = 0;
    const bool closed = EGifCloseFile(gif_, &error) == GIF_OK;
    gif_ = nullptr;
    return closed && !failed_;
}

}  // namespace tessal
