// Where the arguments are bytes (UTF-8 in any current locale) and the
// standard streams are the process's own: both are taken as they are, but a
// stream closed at the start is opened on /dev/null before any file is, so
// that no file the program writes takes its number and its messages.
#include "platform/program_arguments.h"

#include <fcntl.h>
#include <unistd.h>

namespace tessal {

namespace {

void openClosedStandardStreams() {
    for (int stream = 0; stream <= 2; ++stream) {
        if (::fcntl(stream, F_GETFD) < 0) {
            // The lowest free number: this one, as the lower ones are open.
            ::open("/dev/null", stream == 0 ? O_RDONLY : O_WRONLY);
        }
    }
}

}  // namespace

ProgramArguments::ProgramArguments(int argc, char** argv) : texts_(argv, argv + argc) {
    openClosedStandardStreams();
    pointAtTexts();
}

}  // namespace tessal
