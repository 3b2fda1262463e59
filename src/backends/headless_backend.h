// The backend for runs without a person: no window and no sound. It has no
// keys of its own, so a wait for a key ends the run (the key script in front
// of it has been used up); sweep frames are held only when a pace is set.
// A stop signal (SIGINT, SIGTERM) ends the run at the next poll, wait or hold.
#pragma once

#include "base/screen_backend.h"

namespace tessal {

class HeadlessBackend final : public ScreenBackend {
public:
    explicit HeadlessBackend(long frameMicroseconds = 0) : frameMicroseconds_(frameMicroseconds) {}

    void present(const Framebuffer& /*picture*/) override {}
    std::optional<Key> pollKey() override;
    Key waitKey() override;
    void beep() override { ++beeps_; }
    void holdFrame() override;

    int beeps() const { return beeps_; }

private:
    long frameMicroseconds_;
    int beeps_ = 0;
};

}  // namespace tessal
