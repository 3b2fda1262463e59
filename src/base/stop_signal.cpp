#include "base/stop_signal.h"

#include <csignal>

#include "base/program_stop.h"

namespace tessal {

namespace {

// A signal handler can reach nothing but objects of static storage: hence
// these, the signal noted (written by the handler alone) and the handlers
// replaced. The window's X error handlers keep the only other such state
// (backends/window/x11/x11_faults.cpp), for the same reason.
volatile std::sig_atomic_t signalled = 0;
using Handler = void (*)(int);
Handler previousInterrupt = SIG_DFL;
Handler previousTerminate = SIG_DFL;
// A signal ignored when the program started (SIGINT in a job a shell runs
// in the background) stays ignored, as the shell meant.
bool interruptIgnored = false;
bool terminateIgnored = false;
bool startChecked = false;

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

void install(int number, Handler& previous, bool ignored) {
    if (ignored) {
        return;
    }
    const Handler before = std::signal(number, noteStopSignal);
    if (before != noteStopSignal) {
        previous = before;
    }
}

void checkStart() {
    if (!startChecked) {
        interruptIgnored = std::signal(SIGINT, SIG_IGN) == SIG_IGN;
        terminateIgnored = std::signal(SIGTERM, SIG_IGN) == SIG_IGN;
        startChecked = true;
    }
}

}  // namespace

void installStopSignalHandlers() {
    checkStart();
    install(SIGINT, previousInterrupt, interruptIgnored);
    install(SIGTERM, previousTerminate, terminateIgnored);
#ifdef SIGXFSZ
    // Beyond a file-size limit a write then fails with its reason, and the
    // file is left as it was, instead of the program ending at once.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void restoreDefaultStopSignals() {
    checkStart();
    std::signal(SIGINT, interruptIgnored ? SIG_IGN : SIG_DFL);
    std::signal(SIGTERM, terminateIgnored ? SIG_IGN : SIG_DFL);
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
