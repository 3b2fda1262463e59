/*
 * Reads the link's target into a fixed buffer and returns what precedes its last slash.
 */
#include <limits.h>
#include <unistd.h>

#include "backends/program_folder.h"

namespace tessal {

std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    // readlink cuts a long path without an error, so a full buffer counts as a failure too.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
        return {};
    }
    const std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string() : program.substr(0, slash);
}

}  // namespace tessal
