#include "base/stop_signal.h"

#include <csignal>
#ifndef _WIN32
#include <signal.h>
#endif

#include "base/program_stop.h"

namespace tessal {

namespace {

// A signal handler can reach nothing but objects of static storage: hence
// these, the signal noted (written by the handler alone) and the handlers
// replaced. The window's X error handlers keep the only other such state
// (backends/window/x11/x11_faults.cpp), for the same reason.
volatile std::sig_atomic_t signalled = 0;
using Handler = void (*)(int);
using Remove = void (*)();

struct StopSignal {
    int number;
    Handler previous;
    // A signal ignored when the program started (SIGINT in a job a shell
    // runs in the background) stays ignored, as the shell meant.
    bool ignored;
};

StopSignal stopSignals[] = {
    {SIGINT, SIG_DFL, false},
    {SIGTERM, SIG_DFL, false},
#ifdef SIGHUP
    {SIGHUP, SIG_DFL, false},
#endif
};
bool startChecked = false;
volatile Remove removeFirst = nullptr;

bool isHandler(Handler handler) {
    return handler != SIG_DFL && handler != SIG_IGN && handler != SIG_ERR;
}

Handler setHandler(int number, Handler handler);

// The window library's handler wakes its event wait and makes a closed
// window of the signal. It knows SIGINT and SIGTERM only: a signal it does
// not know (SIGHUP) goes to it as the first one it knows. It may put itself
// in place again; ours goes back over it, so that every later signal is
// noted too.
extern "C" void noteStopSignal(int number) {
    if (signalled == 0) {
        signalled = number;
    }
    const StopSignal* forward = nullptr;
    for (const StopSignal& stop : stopSignals) {
        if (isHandler(stop.previous) && (forward == nullptr || stop.number == number)) {
            forward = &stop;
        }
    }
    if (forward != nullptr) {
        forward->previous(forward->number);
        setHandler(forward->number, noteStopSignal);
    }
}

#ifndef _WIN32
// The signals that end the program where nobody handles them, and that can
// be caught; each removes what is half-written, then ends it as it would have.
constexpr int fatalSignals[] = {SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                                SIGPROF, SIGXCPU, SIGABRT, SIGBUS,  SIGFPE,
                                SIGILL,  SIGSEGV, SIGSYS,  SIGTRAP, SIGPOLL};

extern "C" void removeAndEnd(int number) {
    if (const Remove remove = removeFirst) {
        remove();
    }
    ::signal(number, SIG_DFL);
    ::raise(number);
}

// Without SA_RESTART: a write that waits on a full pipe returns, and the
// program ends instead of waiting on.
Handler setHandler(int number, Handler handler) {
    struct sigaction action {};
    struct sigaction before {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    if (::sigaction(number, &action, &before) != 0) {
        return SIG_ERR;
    }
    return before.sa_handler;
}

void setStopSignalsHeld(int how) {
    sigset_t set;
    sigemptyset(&set);
    for (const StopSignal& stop : stopSignals) {
        sigaddset(&set, stop.number);
    }
    ::sigprocmask(how, &set, nullptr);
}
#else
Handler setHandler(int number, Handler handler) {
    return std::signal(number, handler);
}
#endif

void checkStart() {
    if (!startChecked) {
        for (StopSignal& stop : stopSignals) {
            stop.ignored = setHandler(stop.number, SIG_IGN) == SIG_IGN;
        }
        startChecked = true;
    }
}

}  // namespace

void installStopSignalHandlers() {
    checkStart();
    for (StopSignal& stop : stopSignals) {
        if (!stop.ignored) {
            const Handler before = setHandler(stop.number, noteStopSignal);
            if (before != noteStopSignal) {
                stop.previous = before;
            }
        }
    }
#ifdef SIGXFSZ
    // Beyond a file-size limit a write then fails with its reason, and the
    // file is left as it was, instead of the program ending at once.
    setHandler(SIGXFSZ, SIG_IGN);
#endif
#ifdef SIGPIPE
    // A pipe whose reader went away fails the write with its reason.
    setHandler(SIGPIPE, SIG_IGN);
#endif
}

void restoreDefaultStopSignals() {
    checkStart();
    for (StopSignal& stop : stopSignals) {
        setHandler(stop.number, stop.ignored ? SIG_IGN : SIG_DFL);
        stop.previous = SIG_DFL;
    }
}

void holdStopSignals() {
#ifndef _WIN32
    setStopSignalsHeld(SIG_BLOCK);
#endif
}

void releaseStopSignals() {
#ifndef _WIN32
    setStopSignalsHeld(SIG_UNBLOCK);
#endif
}

void removeOnFatalSignal(void (*remove)()) {
    if (removeFirst == remove) {
        return;
    }
    removeFirst = remove;
#ifndef _WIN32
    // Only where nobody else handles the signal (a sanitizer reports its
    // own) and nobody ignores it.
    for (const int number : fatalSignals) {
        struct sigaction before {};
        if (::sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_DFL &&
            (before.sa_flags & SA_SIGINFO) == 0) {
            setHandler(number, removeAndEnd);
        }
    }
#endif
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
