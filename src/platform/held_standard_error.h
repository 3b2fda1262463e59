// Holds what libraries write to standard error while they probe the system
// for a driver (SDL's video and sound drivers, libwayland, ALSA), so that
// complaints about a display or a sound card that is not there stay out of
// the program's standard error, which carries only the program's own lines.
#pragma once

namespace tessal {

class HeldStandardError {
public:
    // From here on, what is written to standard error is held back.
    HeldStandardError();
    // Standard error as it was; what was held is dropped.
    ~HeldStandardError();
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;

    // Standard error as it was, and what was held written to it after all:
    // for a probe that succeeded, whose messages may matter.
    void release();

private:
    void restore();

    int savedError_ = -1;  // -1: nothing held (not possible, or already restored)
    int heldRead_ = -1;
};

}  // namespace tessal
