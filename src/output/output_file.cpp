#include "output/output_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/named_file.h"

namespace tessal {

namespace fs = std::filesystem;

namespace {

// Paths are UTF-8 in the program; a path made from a plain string would be
// read in Windows' ANSI code page instead.
fs::path fromUtf8(const std::string& path) {
    return fs::path(std::u8string(path.begin(), path.end()));
}

std::string toUtf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The path as the file system resolves it, through links, whether or not
// its last part exists yet.
fs::path resolved(const fs::path& path) {
    std::error_code error;
    fs::path canonical = fs::canonical(path, error);
    if (!error) {
        return canonical;
    }
    const fs::path folder =
        fs::canonical(path.parent_path().empty() ? "." : path.parent_path(), error);
    return error ? fs::absolute(path, error) : folder / path.filename();
}

// A new name beside `target`, opened only if no file has it yet, so that
// nothing of anyone else's is overwritten.
std::FILE* openBeside(const fs::path& target, std::string& partialPath) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name(1, '.');
        name += toUtf8(target.filename());
        name += ".part";
        if (attempt > 0) {
            name += '-';
            name += std::to_string(attempt);
        }
        partialPath = toUtf8(target.parent_path() / fromUtf8(name));
        errno = 0;
        if (std::FILE* stream = openNamedFile(partialPath.c_str(), "wbx")) {
            return stream;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    partialPath.clear();
    return nullptr;
}

}  // namespace

OutputFile::~OutputFile() {
    discard();
}

bool OutputFile::open(const std::string& path) {
    discard();
    path_ = path;
    failure_.clear();
    std::error_code error;
    const fs::path target = resolved(fromUtf8(path));
    targetPath_ = toUtf8(target);
    const fs::file_status status = fs::status(target, error);
    if (fs::is_directory(status)) {
        fail(EISDIR);
        return false;
    }
    if (fs::exists(status)) {
        // Opening for update changes nothing, but says whether the file, or
        // the device, may be written.
        errno = 0;
        std::FILE* existing = openNamedFile(targetPath_.c_str(), "r+b");
        if (existing == nullptr) {
            fail(errno);
            return false;
        }
        if (!fs::is_regular_file(status)) {
            stream_ = existing;  // a device or a pipe is written as it is
            return true;
        }
        std::fclose(existing);
    }
    stream_ = openBeside(target, partialPath_);
    if (stream_ == nullptr) {
        fail(errno);
        return false;
    }
    return true;
}

void OutputFile::fail(int error) {
    if (failure_.empty()) {
        failure_ = std::strerror(error != 0 ? error : EIO);
    }
}

bool OutputFile::write(const void* bytes, std::size_t count) {
    if (stream_ == nullptr || !failure_.empty()) {
        return false;
    }
    errno = 0;
    if (std::fwrite(bytes, 1, count, stream_) != count) {
        fail(errno);
        return false;
    }
    return true;
}

bool OutputFile::flush() {
    if (stream_ == nullptr || !failure_.empty()) {
        return false;
    }
    errno = 0;
    if (std::fflush(stream_) != 0) {
        fail(errno);
        return false;
    }
    return true;
}

bool OutputFile::commit() {
    if (stream_ == nullptr) {
        return false;
    }
    flush();
    errno = 0;
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    if (!closed) {
        fail(errno);
    }
    if (!failure_.empty()) {
        discard();
        return false;
    }
    if (partialPath_.empty()) {
        return true;
    }
    std::error_code error;
    fs::rename(fromUtf8(partialPath_), fromUtf8(targetPath_), error);
    if (error) {
        failure_ = error.message();
        discard();
        return false;
    }
    partialPath_.clear();
    return true;
}

void OutputFile::discard() {
    if (stream_ != nullptr) {
        std::fclose(stream_);
        stream_ = nullptr;
    }
    if (!partialPath_.empty()) {
        std::error_code error;
        fs::remove(fromUtf8(partialPath_), error);
        partialPath_.clear();
    }
}

bool sameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    if (fs::equivalent(fromUtf8(first), fromUtf8(second), error)) {
        return true;
    }
    return resolved(fromUtf8(first)) == resolved(fromUtf8(second));
}

}  // namespace tessal
