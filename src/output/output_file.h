// A file the program writes, whole or not at all: it is written beside its
// path (on Linux unnamed) and put into place once complete, so that a
// failure, a signal, a full disk or a file-size limit leaves the path as it
// was. A path that names a device or a pipe (not a regular file) is written
// in place. A write that fails gives up the file at once, so that what it
// took of a full disk is free for the other output.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "base/pending_file.h"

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
    bool isOpen() const { return open_; }

    // False once any write has failed; the first failure's reason is kept.
    bool write(const void* bytes, std::size_t count);
    bool flush();

    // Completes the file and puts it in place of the path; false with the
    // reason when anything written before or now failed.
    bool commit();

    const std::string& path() const { return path_; }
    const std::string& failure() const { return failure_; }

private:
    bool writeBuffered();
    void discard();

    static constexpr std::size_t bufferBytes = 64 * 1024;

    std::string path_;
    std::string failure_;
    PendingFile file_;
    bool open_ = false;  // opened and not yet committed, even after a failure
    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t buffered_ = 0;
};

// The same file, under whatever names: both resolved through links and
// relative parts. A path that does not exist yet is compared by its folder.
bool sameFile(const std::string& first, const std::string& second);

}  // namespace tessal
