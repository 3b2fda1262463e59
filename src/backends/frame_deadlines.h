// When each frame of the sweep may give way to the next, on an absolute
// clock: a frame that comes late is not made up for by the next one, so
// the sweep keeps its pace however late a timer wakes.
#pragma once

#include <cstdint>

namespace tessal {

class FrameDeadlines {
public:
    // `frameLength` in the clock's own units; 0: no pace.
    explicit FrameDeadlines(std::uint64_t frameLength) : frameLength_(frameLength) {}

    // The time until which the frame just presented stands.
    std::uint64_t next(std::uint64_t now) {
        // A frame later than its time means the sweep was halted or starts
        // anew: catching up would race through the frames missed.
        if (deadline_ == 0 || now > deadline_ + frameLength_) {
            deadline_ = now + frameLength_;
        }
        const std::uint64_t until = deadline_;
        deadline_ += frameLength_;
        return until;
    }

private:
    std::uint64_t frameLength_;
    std::uint64_t deadline_ = 0;  // 0: no sweep being paced
};

}  // namespace tessal
