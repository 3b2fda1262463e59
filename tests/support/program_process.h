// Test support: runs of the real program as scripts and CI start it, each
// test in a folder of its own, with what it wrote to standard output and
// standard error and its exit status.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tessal::testing {

namespace fs = std::filesystem;

// The exit status stays -1 unless the command exited normally.
struct ProcessResult {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

// Binary mode keeps the bytes as written. A file that cannot be opened reads as an empty string,
// the same as an empty file.
inline std::string readFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Fixture whose folder lasts for one test: SetUp creates it, the runs put their keys and output
// there, and TearDown deletes it with everything in it.
class ProgramProcess : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs running at the same time apart, the test's name
        // the tests within one.
        directory_ = fs::temp_directory_path() /
                     ("tessal-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(directory_);
    }
    void TearDown() override { fs::remove_all(directory_); }

    fs::path file(const std::string& name) const { return directory_ / name; }

    // Names in the test's folder other than the ones given.
    std::vector<std::string> otherFiles(const std::vector<std::string>& named) const {
        // The files "out" and "err" of an earlier run count as others too unless named. The order
        // is that of the directory, which is unspecified.
        std::vector<std::string> others;
        for (const auto& entry : fs::directory_iterator(directory_)) {
            const std::string name = entry.path().filename().string();
            if (std::find(named.begin(), named.end(), name) == named.end()) {
                others.push_back(name);
            }
        }
        return others;
    }

    fs::path writeKeys(const std::string& keys) const {
        // The temporary stream closes at the end of this statement, so the keys are on disk before
        // a program reads them.
        std::ofstream(file("keys.txt"), std::ios::binary) << keys;
        return file("keys.txt");
    }

    // Standard input is `input`, or nothing.
    ProcessResult run(const std::string& arguments, const std::string& environment = "",
                      const std::string& input = "/dev/null") const {
        return runProgram(TESSAL_PROGRAM, arguments, environment, input);
    }

    ProcessResult runProgram(const fs::path& program, const std::string& arguments,
                             const std::string& environment,
                             const std::string& input = "/dev/null") const {
        // The shell splits `environment` and `arguments`, so settings such as NAME=value go in
        // front unquoted, and an argument with spaces needs its own quotes. The paths are quoted
        // here.
        const std::string command = environment + " '" + program.string() + "' " + arguments +
                                    " >'" + file("out").string() + "' 2>'" + file("err").string() +
                                    "' <'" + input + "'";
        const int status = std::system(command.c_str());
        ProcessResult result;
        result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // Each run truncates both files, so they hold the output of the latest run alone.
        result.out = readFile(file("out"));
        result.err = readFile(file("err"));
        return result;
    }

    ProcessResult runHeadlessKeys(const std::string& keys, const std::string& screenshot) const {
        return run("--headless --keys '" + writeKeys(keys).string() + "' --screenshot '" +
                   file(screenshot).string() + "'");
    }

private:
    fs::path directory_;
};

}  // namespace tessal::testing
