// Standard error goes into a pipe while held. The pipe's writing end does not
// block: a library that writes more than the pipe holds (64 KiB on Linux)
// loses the rest instead of stopping the program.
#include "platform/held_standard_error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace tessal {

HeldStandardError::HeldStandardError() {
    int ends[2];
    if (pipe(ends) != 0) {
        return;
    }
    std::fflush(stderr);
    savedError_ = dup(STDERR_FILENO);
    const bool held = savedError_ >= 0 && fcntl(ends[1], F_SETFL, O_NONBLOCK) == 0 &&
                      fcntl(ends[0], F_SETFL, O_NONBLOCK) == 0 &&
                      fcntl(ends[0], F_SETFD, FD_CLOEXEC) == 0 && dup2(ends[1], STDERR_FILENO) >= 0;
    close(ends[1]);
    if (!held) {
        close(ends[0]);
        if (savedError_ >= 0) {
            close(savedError_);
            savedError_ = -1;
        }
        return;
    }
    heldRead_ = ends[0];
}

HeldStandardError::~HeldStandardError() {
    restore();
    if (heldRead_ >= 0) {
        close(heldRead_);
    }
}

void HeldStandardError::restore() {
    if (savedError_ < 0) {
        return;
    }
    std::fflush(stderr);
    dup2(savedError_, STDERR_FILENO);
    close(savedError_);
    savedError_ = -1;
    // A write that found the pipe full marked the stream as failed.
    std::clearerr(stderr);
}

void HeldStandardError::release() {
    restore();
    if (heldRead_ < 0) {
        return;
    }
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(heldRead_, buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        if (write(STDERR_FILENO, buffer, static_cast<std::size_t>(got)) != got) {
            break;
        }
    }
    close(heldRead_);
    heldRead_ = -1;
}

}  // namespace tessal
