// The program on a screen until it stops, and what happens then: an error's
// message shown and written to standard error. Writes no files, so every
// build has it, the web page's too.
#pragma once

#include "base/framebuffer.h"
#include "screen/graphics_screen.h"
#include "views/hidden_edge_style.h"
#include "views/views_observer.h"

namespace tessal {

// After an error's message: the run ends (headless), or the program waits
// for a key, in a window with a hint on the screen that a key ends it. The
// web page says so below the picture and adds nothing to it.
enum class AfterError { End, Wait, WaitWithHint };

// Runs the program to its stop and returns the exit status; `stopped` is
// the picture it stopped on (an error's message without the hint).
// `observer` hears what the views show (the explanation panel, or nobody);
// hidden edges are dashed while `visibility` says so (null: never).
int runToStop(GraphicsScreen& screen, ViewsObserver& observer, AfterError afterError,
              Framebuffer& stopped, const VisibilityChoice* visibility = nullptr);

}  // namespace tessal
