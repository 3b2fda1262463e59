// Does for the end-to-end tests what a window manager would do for a user
// under a real desktop: close a window through its close button, and give a
// window the whole screen when it asks for full screen.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// EWMH actions of a _NET_WM_STATE request.
constexpr long stateRemove = 0;
constexpr long stateAdd = 1;
constexpr long stateToggle = 2;

int usage() {
    std::fputs(
        "usage: window_tool close WINDOW_ID\n"
        "       window_tool fullscreen-manager\n"
        "close: sends WM_DELETE_WINDOW, as a window manager does for the close button.\n"
        "fullscreen-manager: answers _NET_WM_STATE full-screen requests by resizing the\n"
        "window to the screen and back; prints \"ready\" once it listens, runs until killed.\n",
        stderr);
    return 2;
}

int closeWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    return 0;
}

struct Geometry {
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
};

// Ignores errors about windows that are gone by the time a request reaches them.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

int manageFullscreen(Display* display) {
    const Window root = DefaultRootWindow(display);
    const Atom wmState = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    XSetErrorHandler(ignoreError);
    // Clients send their state requests to the root with this mask.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    std::puts("ready");
    std::fflush(stdout);

    XWindowAttributes rootAttributes;
    XGetWindowAttributes(display, root, &rootAttributes);
    std::map<Window, Geometry> windowed;  // the windows now in full screen
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != ClientMessage || event.xclient.message_type != wmState) {
            continue;
        }
        const long action = event.xclient.data.l[0];
        const bool aboutFullscreen = static_cast<Atom>(event.xclient.data.l[1]) == fullscreen ||
                                     static_cast<Atom>(event.xclient.data.l[2]) == fullscreen;
        if (!aboutFullscreen) {
            continue;
        }
        const Window window = event.xclient.window;
        const bool isFullscreen = windowed.count(window) != 0;
        const bool wanted = action == stateAdd      ? true
                            : action == stateRemove ? false
                            : action == stateToggle ? !isFullscreen
                                                    : isFullscreen;
        if (wanted == isFullscreen) {
            continue;
        }
        if (wanted) {
            Geometry geometry;
            Window unusedRoot;
            unsigned border, depth;
            if (!XGetGeometry(display, window, &unusedRoot, &geometry.x, &geometry.y,
                              &geometry.width, &geometry.height, &border, &depth)) {
                continue;
            }
            windowed[window] = geometry;
            const long state[] = {static_cast<long>(fullscreen)};
            XChangeProperty(display, window, wmState, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(state), 1);
            XMoveResizeWindow(display, window, 0, 0, static_cast<unsigned>(rootAttributes.width),
                              static_cast<unsigned>(rootAttributes.height));
        } else {
            const Geometry geometry = windowed[window];
            windowed.erase(window);
            XDeleteProperty(display, window, wmState);
            XMoveResizeWindow(display, window, geometry.x, geometry.y, geometry.width,
                              geometry.height);
        }
        XFlush(display);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return usage();
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "window_tool: cannot open the display %s\n", XDisplayName(nullptr));
        return 1;
    }
    if (std::strcmp(argv[1], "close") == 0 && argc == 3) {
        return closeWindow(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    }
    if (std::strcmp(argv[1], "fullscreen-manager") == 0 && argc == 2) {
        return manageFullscreen(display);
    }
    return usage();
}
