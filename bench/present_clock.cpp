// Preloaded into the real program (LD_PRELOAD), it writes one line for each
// picture the window hands to the display, to the file TESSAL_PRESENT_LOG
// names: when the present starts and ends (monotonic nanoseconds), when it
// ends on the wall clock (nanoseconds since 1970, to set against the time
// the program was started), and the processor time the present took on its
// thread and the processor time the whole process has used by its end
// (nanoseconds: the first line's shows the start-up's cost). The starts show the program's own
// pace; the ends add what the display takes to show it. A present is SDL_RenderPresent (the
// renderer) or SDL_UpdateWindowSurface[Rects] (the window's own pixels).
//   LD_PRELOAD=build/bench/libtessal_present_clock.so TESSAL_PRESENT_LOG=log build/tessalvorkantion
// scripts/measure-performance reads the sweep's frame times from it.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Rect;

namespace {

// SDL's own function of that name: the next one after this library, or, where
// SDL came with a module loaded at run time (not in the global scope that
// RTLD_NEXT searches), the one in the SDL library already loaded.
template <typename Function>
Function sdlFunction(const char* name) {
    void* symbol = dlsym(RTLD_NEXT, name);
    if (symbol == nullptr) {
        if (void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD)) {
            symbol = dlsym(sdl, name);
        }
    }
    Function function = nullptr;
    std::memcpy(&function, &symbol, sizeof function);
    return function;
}

// Opened for appending, so that the file can be emptied from outside while
// the program runs.
int logFile() {
    static const int descriptor = [] {
        const char* path = std::getenv("TESSAL_PRESENT_LOG");
        return path == nullptr ? -1 : ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0644);
    }();
    return descriptor;
}

long long nanosecondsOf(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct PresentTimes {
    long long start = nanosecondsOf(CLOCK_MONOTONIC);
    long long cpuStart = nanosecondsOf(CLOCK_THREAD_CPUTIME_ID);
};

// Each line is written at once: the program is ended from outside.
void writeLine(const PresentTimes& times) {
    const long long end = nanosecondsOf(CLOCK_MONOTONIC);
    const long long wallEnd = nanosecondsOf(CLOCK_REALTIME);
    const long long cpu = nanosecondsOf(CLOCK_THREAD_CPUTIME_ID) - times.cpuStart;
    const long long processCpu = nanosecondsOf(CLOCK_PROCESS_CPUTIME_ID);
    const int descriptor = logFile();
    if (descriptor < 0) {
        return;
    }
    char line[112];
    const int length = std::snprintf(line, sizeof line, "%lld %lld %lld %lld %lld\n", times.start,
                                     end, wallEnd, cpu, processCpu);
    if (length > 0) {
        const ssize_t written = ::write(descriptor, line, static_cast<std::size_t>(length));
        static_cast<void>(written);
    }
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const Present real = sdlFunction<Present>("SDL_RenderPresent");
    const PresentTimes times;
    real(renderer);
    writeLine(times);
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
    using Update = int (*)(SDL_Window*);
    static const Update real = sdlFunction<Update>("SDL_UpdateWindowSurface");
    const PresentTimes times;
    const int result = real(window);
    writeLine(times);
    return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    using Update = int (*)(SDL_Window*, const SDL_Rect*, int);
    static const Update real = sdlFunction<Update>("SDL_UpdateWindowSurfaceRects");
    const PresentTimes times;
    const int result = real(window, rects, count);
    writeLine(times);
    return result;
}
