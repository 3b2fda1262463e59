// What the program needs of the place it runs in: show the picture, hand
// over keys, beep, and pace the sweep. The window and the headless backend
// implement it; nothing above this interface knows which one runs.
#pragma once

#include <optional>

#include "base/framebuffer.h"
#include "base/key.h"

namespace tessal {

class ScreenBackend {
public:
    virtual ~ScreenBackend() = default;

    // Shows the picture as it is now.
    virtual void present(const Framebuffer& picture) = 0;

    // Takes the oldest waiting key without waiting; empty when none waits.
    virtual std::optional<Key> pollKey() = 0;

    // Blocks until a key is there and takes it, keeping the picture shown
    // meanwhile. Throws ProgramStop when no key can come any more (the
    // window closed, or a headless run has used up its keys).
    virtual Key waitKey(const Framebuffer& picture) = 0;

    // A short tone; silently nothing where there is no sound.
    virtual void beep() = 0;

    // Holds the sweep frame just presented until its time is up, so that
    // the sweep keeps its pace; returns at once when no pace is set.
    virtual void holdFrame(const Framebuffer& picture) = 0;
};

}  // namespace tessal
