#include "output/gif_writer.h"

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include <cstring>

#include "base/palette.h"

namespace tessal {

namespace {

struct ChangedArea {
    int left = screenWidth, top = screenHeight, right = -1, bottom = -1;
    bool empty() const { return right < 0; }
};

ChangedArea changedArea(const Framebuffer& before, const Framebuffer& after) {
    ChangedArea area;
    for (int row = 0; row < screenHeight; ++row) {
        for (int column = 0; column < screenWidth; ++column) {
            if (before.pixels[row][column] != after.pixels[row][column]) {
                area.left = column < area.left ? column : area.left;
                area.right = column > area.right ? column : area.right;
                area.top = row < area.top ? row : area.top;
                area.bottom = row;
            }
        }
    }
    return area;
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

bool GifWriter::open(const char* path) {
    // Opened here rather than by giflib, which would make the file
    // readable by its owner only.
    const int file = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (file < 0) {
        return false;
    }
    int error = 0;
    gif_ = EGifOpenFileHandle(file, &error);
    if (gif_ == nullptr) {
        ::close(file);
        return false;
    }
    GifColorType colours[4];
    for (int i = 0; i < 4; ++i) {
        colours[i] = {palette[i].red, palette[i].green, palette[i].blue};
    }
    ColorMapObject* map = GifMakeMapObject(4, colours);
    EGifSetGifVersion(gif_, true);
    const bool ok = map != nullptr &&
                    EGifPutScreenDesc(gif_, screenWidth, screenHeight, 2, 0, map) == GIF_OK &&
                    putLoopForever(gif_);
    GifFreeMapObject(map);
    failed_ = !ok;
    return ok;
}

bool GifWriter::show(const Framebuffer& picture, long long milliseconds) {
    if (hasPending_ && std::memcmp(pending_.pixels, picture.pixels, sizeof picture.pixels) == 0) {
        return false;
    }
    if (hasPending_ && !writePending(milliseconds)) {
        failed_ = true;
    }
    pending_ = picture;
    hasPending_ = true;
    return true;
}

bool GifWriter::writePending(long long endMilliseconds) {
    // Delays are whole centiseconds; rounding the running total, not each
    // frame, keeps the animation's length true to the clock.
    const long long end = (endMilliseconds + 5) / 10;
    long long delay = end - writtenCentiseconds_;
    if (delay < 1) {
        delay = 1;  // a frame shown for less still counts as one
    }
    writtenCentiseconds_ += delay;
    ChangedArea area = hasWritten_ ? changedArea(written_, pending_) : ChangedArea{};
    if (!hasWritten_ || area.empty()) {
        area = {0, 0, hasWritten_ ? 0 : screenWidth - 1, hasWritten_ ? 0 : screenHeight - 1};
    }
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, static_cast<int>(delay),
                                 NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    const int width = area.right - area.left + 1;
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK ||
        EGifPutImageDesc(gif_, area.left, area.top, width, area.bottom - area.top + 1, false,
                         nullptr) != GIF_OK) {
        return false;
    }
    for (int row = area.top; row <= area.bottom; ++row) {
        if (EGifPutLine(gif_, &pending_.pixels[row][area.left], width) != GIF_OK) {
            return false;
        }
    }
    written_ = pending_;
    hasWritten_ = true;
    return true;
}

bool GifWriter::close(long long milliseconds) {
    if (gif_ == nullptr) {
        return false;
    }
    if (hasPending_ && !failed_ && !writePending(milliseconds)) {
        failed_ = true;
    }
    hasPending_ = false;
    int error = 0;
    const bool closed = EGifCloseFile(gif_, &error) == GIF_OK;
    gif_ = nullptr;
    return closed && !failed_;
}

}  // namespace tessal
