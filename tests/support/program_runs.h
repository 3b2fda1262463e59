// Test support: runs of the real executable (TESSAL_PROGRAM, defined by the
// test's build) with scratch files of their own in the temporary folder.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tessal::testing {

// A path in the temporary folder that no other test process uses.
inline std::filesystem::path scratchFile(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("tessal-" + std::to_string(::getpid()) + "-" + name);
}

// The program's exit status, its output thrown away; -1 when it did not exit.
inline int runProgram(const std::string& arguments) {
    const std::string command = "'" TESSAL_PROGRAM "' " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tessal::testing
