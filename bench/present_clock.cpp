// Preloaded into the real program (LD_PRELOAD), it writes the monotonic
// times in nanoseconds at which each present of the window starts and ends,
// one present a line, to the file TESSAL_PRESENT_LOG names. The starts show
// the program's own pace; the ends add what the display takes to show it.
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

namespace {

using Present = void (*)(SDL_Renderer*);

Present realPresent() {
    static const Present present = [] {
        void* symbol = dlsym(RTLD_NEXT, "SDL_RenderPresent");
        Present function = nullptr;
        std::memcpy(&function, &symbol, sizeof function);
        return function;
    }();
    return present;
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

long long nanosecondsNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

}  // namespace

// Each line is written at once: the program is ended from outside.
extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    const long long start = nanosecondsNow();
    realPresent()(renderer);
    const long long end = nanosecondsNow();
    const int descriptor = logFile();
    if (descriptor < 0) {
        return;
    }
    char line[48];
    const int length = std::snprintf(line, sizeof line, "%lld %lld\n", start, end);
    if (length > 0) {
        const ssize_t written = ::write(descriptor, line, static_cast<std::size_t>(length));
        static_cast<void>(written);
    }
}
