#include "backends/window/x11/x11_window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace tessal {

namespace {

// The property's values as 32-bit items (longs in Xlib), or null; XFree it.
unsigned char* propertyItems(Display* display, Window window, Atom property, Atom type,
                             unsigned long& count) {
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long remaining = 0;
    unsigned char* items = nullptr;
    count = 0;
    // The window named may be gone: the error that follows is dropped (x11_faults).
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType,
                           &actualFormat, &count, &remaining, &items) != Success) {
        return nullptr;
    }
    if (actualType != type || actualFormat != 32 || count == 0) {
        if (items != nullptr) {
            XFree(items);
        }
        count = 0;
        return nullptr;
    }
    return items;
}

// The manager's check window, which names itself: a stale property left by
// a manager that has ended names a window that is gone.
bool managerRuns(Display* display, Window root, Atom check) {
    unsigned long count = 0;
    unsigned char* items = propertyItems(display, root, check, XA_WINDOW, count);
    if (items == nullptr) {
        return false;
    }
    const Window manager = reinterpret_cast<const Window*>(items)[0];
    XFree(items);
    items = propertyItems(display, manager, check, XA_WINDOW, count);
    if (items == nullptr) {
        return false;
    }
    const bool namesItself = reinterpret_cast<const Window*>(items)[0] == manager;
    XFree(items);
    return namesItself;
}

bool managerSupports(Display* display, Window root, Atom wanted) {
    unsigned long count = 0;
    unsigned char* items =
        propertyItems(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, count);
    if (items == nullptr) {
        return false;
    }
    bool found = false;
    for (unsigned long index = 0; index < count && !found; ++index) {
        found = reinterpret_cast<const Atom*>(items)[index] == wanted;
    }
    XFree(items);
    return found;
}

}  // namespace

bool windowManagerDoesFullScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    Display* display = info.info.x11.display;
    const Window root = DefaultRootWindow(display);
    return managerRuns(display, root, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False)) &&
           managerSupports(display, root, XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False));
}

}  // namespace tessal
