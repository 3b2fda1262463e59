#include "base/stop_signal.h"

#include <csignal>

#include "base/program_stop.h"

namespace tessal {

namespace {

// A signal handler can reach nothing but objects of static storage: these
// are the only such state of the program, written by the handler alone.
volatile std::sig_atomic_t signalled = 0;
using Handler = void (*)(int);
Handler previousInterrupt = SIG_DFL;
Handler previousTerminate = SIG_DFL;

bool isHandler(Handler handler) {
    return handler != SIG_DFL && handler != SIG_IGN && handler != SIG_ERR;
}

extern "C" void noteStopSignal(int number) {
    if (signalled == 0) {
        signalled = number;
    }
    const Handler previous = number == SIGINT ? previousInterrupt : previousTerminate;
    if (isHandler(previous)) {
        previous(number);
    }
}

void install(int number, Handler& previous) {
    const Handler before = std::signal(number, noteStopSignal);
    if (before != noteStopSignal) {
        previous = before;
    }
}

}  // namespace

void installStopSignalHandlers() {
    install(SIGINT, previousInterrupt);
    install(SIGTERM, previousTerminate);
#ifdef SIGXFSZ
    // Beyond a file-size limit a write then fails with its reason, and the
    // file is left as it was, instead of the program ending at once.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void restoreDefaultStopSignals() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    previousInterrupt = SIG_DFL;
    previousTerminate = SIG_DFL;
}

int stopSignalStatus() {
    // The shells' convention: 128 and the signal's number.
    return signalled == 0 ? 0 : 128 + signalled;
}

void stopIfSignalled() {
    if (const int status = stopSignalStatus(); status != 0) {
        throw ProgramStop{status};
    }
}

}  // namespace tessal
