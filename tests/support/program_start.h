// Test support: the real program (TESSAL_PROGRAM) started in the background,
// for tests that signal it while it runs.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace tessal::testing {

// Starts the program with standard input from /dev/null and its standard
// error into `err`; -1 when it does not start. It inherits the signals this
// process ignores unless `defaultSignals`.
inline pid_t startProgram(const std::vector<std::string>& arguments,
                          const std::filesystem::path& err, bool defaultSignals = false) {
    std::vector<std::string> copies = {TESSAL_PROGRAM};
    copies.insert(copies.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (defaultSignals) {
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, copies[0].c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return failed == 0 ? child : -1;
}

}  // namespace tessal::testing
