#include "backends/window/x11/x11_faults.h"

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/message_catalog.h"
#include "base/screen_backend.h"

namespace tessal {

namespace {

// Xlib's handlers take no context of the program's: this one pointer, set by
// the window for the run in progress, is where the handler finds the run.
LostDisplayHandler* lostServerHandler = nullptr;

int dropProtocolError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

[[noreturn]] int endAfterLostServer(Display* display) {
    const char* name = display != nullptr ? XDisplayString(display) : nullptr;
    const std::string reason =
        filled(tr("the connection to the X server %s broke"), {name != nullptr ? name : ""});
    if (lostServerHandler != nullptr) {
        lostServerHandler->endAfterLostDisplay(reason.c_str());
    }
    std::fprintf(stderr, "tessalvorkantion: %s\n", reason.c_str());
    std::fflush(nullptr);
    std::_Exit(1);
}

}  // namespace

void installXFaultHandlers() {
    XSetErrorHandler(dropProtocolError);
    XSetIOErrorHandler(endAfterLostServer);
}

void endOnLostXServer(LostDisplayHandler* handler) {
    lostServerHandler = handler;
}

}  // namespace tessal
