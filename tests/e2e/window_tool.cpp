// Does for the end-to-end tests what a window manager would do for a user
// under a real desktop: close a window through its close button. (Full
// screen is tested under a real window manager, and under none.)
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

int usage() {
    std::fputs(
        "usage: window_tool close WINDOW_ID\n"
        "       window_tool map-storm WINDOW_ID MILLISECONDS\n"
        "close: sends WM_DELETE_WINDOW, as a window manager does for the close button.\n"
        "map-storm: unmaps and maps the window as fast as the server answers, for that\n"
        "long, as a user hiding and showing it in a hurry; ends with it mapped.\n",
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

int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

// Each round waits for the server, so that the window manager sees every
// unmap and map and reframes the window each time. A window that is gone
// (the program ended) ends nothing here: the test asks the program.
int mapStorm(Display* display, Window window, long milliseconds) {
    XSetErrorHandler(ignoreError);
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    long rounds = 0;
    for (;;) {
        XUnmapWindow(display, window);
        XSync(display, False);
        XMapWindow(display, window);
        XSync(display, False);
        ++rounds;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if ((now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000 >=
            milliseconds) {
            break;
        }
    }
    std::printf("%ld rounds\n", rounds);
    return 0;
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
    if (std::strcmp(argv[1], "map-storm") == 0 && argc == 4) {
        return mapStorm(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)),
                        std::strtol(argv[3], nullptr, 10));
    }
    return usage();
}
