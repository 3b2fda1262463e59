// Where the arguments are bytes (UTF-8 in any current locale) and the
// standard streams are the process's own: both are taken as they are.
#include "platform/program_arguments.h"

namespace tessal {

ProgramArguments::ProgramArguments(int argc, char** argv) : texts_(argv, argv + argc) {
    pointAtTexts();
}

}  // namespace tessal
