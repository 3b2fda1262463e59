// What the program needs of the place it runs in: show the picture, hand
// over keys, beep, and pace the sweep. Nothing above this interface knows
// which backend runs.
//
// A new backend (see headless_backend.h, the smallest, as its checklist):
// - present: show the picture; copy what is needed, since the picture is
//   redrawn in place afterwards: keep no pointer into it. The screen
//   presents before every wait for a key and every frame hold, so a backend
//   that must redraw later (an exposed window) redraws from its own copy.
// - pollKey: the oldest queued key or nothing, never waiting.
// - waitKey: block (on the event queue, not in a busy loop) until a key
//   comes; throw ProgramStop when none can come any more.
// - beep: a short tone, or nothing where there is no sound.
// - holdFrame: keep the sweep's pace against the clock, or return at once.
// - presentWithPanel (optional): with --explain every present comes this
//   way instead, with the explanation panel to show beside the picture (its
//   pixels to its right, or its text near it); copy both, as for present.
//   The default shows the picture alone, so a backend without room for the
//   panel need not know of it.
// - endOnLostDisplay (optional): a backend whose display can go away inside
//   a call that cannot return to the program (the X server killed) hands
//   the run's files to the handler given here, which ends the program.
#pragma once

#include <optional>

#include "base/framebuffer.h"
#include "base/key.h"
#include "base/panel.h"

namespace tessal {

// Ends the run from inside a backend's call when its display is gone and
// nothing can unwind: finishes the files with the screen as it is, says so
// in one line and ends the program with status 1.
class LostDisplayHandler {
public:
    [[noreturn]] virtual void endAfterLostDisplay(const char* reason) = 0;

protected:
    ~LostDisplayHandler() = default;
};

class ScreenBackend {
public:
    virtual ~ScreenBackend() = default;

    // Shows the picture as it is now.
    virtual void present(const Framebuffer& picture) = 0;

    // Shows the picture as it is now and the explanation panel beside it.
    virtual void presentWithPanel(const Framebuffer& picture, const Panel& /*panel*/) {
        present(picture);
    }

    // Takes the oldest waiting key without waiting; empty when none waits.
    virtual std::optional<Key> pollKey() = 0;

    // Blocks until a key is there and takes it, keeping the picture last
    // presented on show. Throws ProgramStop when no key can come any more
    // (the window closed, or a headless run has used up its keys).
    virtual Key waitKey() = 0;

    // A short tone; silently nothing where there is no sound.
    virtual void beep() = 0;

    // Holds the sweep frame just presented until its time is up, so that
    // the sweep keeps its pace; returns at once when no pace is set.
    virtual void holdFrame() = 0;

    // Called now and then while a key script types keys that need no wait:
    // where the program shares its thread with others (the browser's page),
    // it lets them have their turn. Nothing elsewhere.
    virtual void passTime() {}

    // Who ends the run should the display go away; null: nobody any more.
    virtual void endOnLostDisplay(LostDisplayHandler* /*handler*/) {}
};

}  // namespace tessal
