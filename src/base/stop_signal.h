// SIGINT and SIGTERM end a run as the window's close does, with the screen
// as it was and complete files, but with their own exit status (130, 143).
// The handler only notes the signal; whatever polls or waits (the backends)
// asks here and stops the program, so that files are finished in order.
#pragma once

namespace tessal {

// Installs the handlers of SIGINT and SIGTERM. A handler installed before
// (the window library's own, which wakes its event wait) is still called
// after the signal is noted. A signal ignored when the program started stays
// ignored. A file-size limit (SIGXFSZ) is ignored, so that it fails a write
// instead of ending the program.
void installStopSignalHandlers();

// Gives SIGINT and SIGTERM back to their default, so that a window library
// set up next installs its own handlers, which installStopSignalHandlers()
// then calls in turn.
void restoreDefaultStopSignals();

// 0 while no stop signal came; else the exit status it asks for.
int stopSignalStatus();

// Throws ProgramStop with that status once a stop signal came.
void stopIfSignalled();

}  // namespace tessal
