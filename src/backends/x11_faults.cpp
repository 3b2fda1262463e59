/*
 * Replaces Xlib's process-wide protocol error handler, or does nothing without TESSAL_HAVE_X11.
 */
#include "backends/x11_faults.h"

#ifdef TESSAL_HAVE_X11
#include <X11/Xlib.h>
#endif

namespace tessal {

#ifdef TESSAL_HAVE_X11

namespace {

int dropProtocolError(Display*, XErrorEvent*) {
    // Xlib ignores this value; merely returning lets the program continue.
    return 0;
}

}  // namespace

void surviveXProtocolErrors() {
    XSetErrorHandler(dropProtocolError);
}

#else

void surviveXProtocolErrors() {}

#endif

}  // namespace tessal
