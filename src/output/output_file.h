// A file the program writes, whole or not at all: it is written beside its
// path under another name and renamed into place once complete, so that a
// failure, a signal or a file-size limit leaves the path as it was. A path
// that names a device or a pipe (not a regular file) is written in place.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace tessal {

class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // A file never committed is removed; the path keeps what it held.
    ~OutputFile();

    // Checks that `path` can be written and opens the file that will take
    // its place. False with the system's reason in failure().
    bool open(const std::string& path);
    bool isOpen() const { return stream_ != nullptr; }

    // False once any write has failed; the first failure's reason is kept.
    bool write(const void* bytes, std::size_t count);
    bool flush();

    // Completes the file and puts it in place of the path; false with the
    // reason when anything written before or now failed.
    bool commit();

    const std::string& path() const { return path_; }
    const std::string& failure() const { return failure_; }

private:
    void fail(int error);
    void discard();

    std::string path_;
    std::string targetPath_;   // the path resolved through links
    std::string partialPath_;  // empty when written in place
    std::string failure_;
    std::FILE* stream_ = nullptr;
};

// The same file, under whatever names: both resolved through links and
// relative parts. A path that does not exist yet is compared by its folder.
bool sameFile(const std::string& first, const std::string& second);

}  // namespace tessal
