// SIGINT, SIGTERM and SIGHUP end a run as the window's close does, with the
// screen as it was and complete files, but with their own exit status (130,
// 143, 129). The handler only notes the signal; whatever polls or waits (the
// backends) asks here and stops the program, so that files are finished in
// order. The handlers are in place from the program's first step on.
#pragma once

namespace tessal {

// Installs the handlers of the stop signals, without restarting a system
// call they interrupt (a write into a pipe nobody empties then ends). A
// handler installed before (the window library's own, which wakes its
// event wait) is still called after the signal is noted. A signal ignored
// when the program started stays ignored. A file-size limit (SIGXFSZ) and a
// pipe whose reader has gone (SIGPIPE) are ignored, so that they fail a
// write instead of ending the program.
void installStopSignalHandlers();

// Gives the stop signals back to their default, so that a window library
// set up next installs its own handlers, which installStopSignalHandlers()
// then calls in turn.
void restoreDefaultStopSignals();

// Holds the stop signals back (they wait, noted by nobody) until
// releaseStopSignals(): while a window library sets up its handlers.
void holdStopSignals();
void releaseStopSignals();

// Any other signal that ends the program (SIGQUIT, SIGUSR1, ...) first calls
// `remove`, which may use only what a signal handler may, then ends it as
// the signal does.
void removeOnFatalSignal(void (*remove)());

// 0 while no stop signal came; else the exit status it asks for.
int stopSignalStatus();

// Throws ProgramStop with that status once a stop signal came.
void stopIfSignalled();

}  // namespace tessal
