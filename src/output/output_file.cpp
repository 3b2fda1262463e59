#include "output/output_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tessal {

namespace fs = std::filesystem;

namespace {

// Paths are UTF-8 in the program; a path made from a plain string would be
// read in Windows' ANSI code page instead.
fs::path fromUtf8(const std::string& path) {
    return fs::path(std::u8string(path.begin(), path.end()));
}

// The path as the file system resolves it, through links (one to a file not
// there yet included), whether or not its last part exists yet.
fs::path resolved(fs::path path) {
    std::error_code error;
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++hop) {
        const fs::path target = fs::read_symlink(path, error);
        if (error) {
            break;
        }
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    fs::path canonical = fs::canonical(path, error);
    if (!error) {
        return canonical;
    }
    const fs::path folder =
        fs::canonical(path.parent_path().empty() ? "." : path.parent_path(), error);
    return error ? fs::absolute(path, error) : folder / path.filename();
}

}  // namespace

OutputFile::~OutputFile() {
    discard();
}

bool OutputFile::open(const std::string& path) {
    discard();
    path_ = path;
    failure_.clear();
    if (!openPendingFile(path, file_, failure_)) {
        discardPendingFile(file_);
        return false;
    }
    if (buffer_ == nullptr) {
        buffer_ = std::make_unique<unsigned char[]>(bufferBytes);
    }
    buffered_ = 0;
    open_ = true;
    return true;
}

bool OutputFile::write(const void* bytes, std::size_t count) {
    if (!open_ || !failure_.empty()) {
        return false;
    }
    const auto* next = static_cast<const unsigned char*>(bytes);
    while (count > 0) {
        if (buffered_ == bufferBytes && !writeBuffered()) {
            return false;
        }
        const std::size_t part = std::min(count, bufferBytes - buffered_);
        std::memcpy(buffer_.get() + buffered_, next, part);
        buffered_ += part;
        next += part;
        count -= part;
    }
    return true;
}

bool OutputFile::writeBuffered() {
    const bool written = writePendingFile(file_, buffer_.get(), buffered_, failure_);
    buffered_ = 0;
    if (!written) {
        // What the file took of a disk is free again at once.
        discardPendingFile(file_);
    }
    return written;
}

bool OutputFile::flush() {
    if (!open_ || !failure_.empty()) {
        return false;
    }
    return buffered_ == 0 || writeBuffered();
}

bool OutputFile::commit() {
    if (!open_) {
        return false;
    }
    const bool written = flush();
    open_ = false;
    if (!written) {
        discardPendingFile(file_);
        return false;
    }
    return commitPendingFile(file_, failure_);
}

void OutputFile::discard() {
    discardPendingFile(file_);
    open_ = false;
    buffered_ = 0;
}

bool sameFile(const std::string& first, const std::string& second) {
    // Any number of writers may share a device such as /dev/null.
    if (isSharedDevice(first) && isSharedDevice(second)) {
        return false;
    }
    std::error_code error;
    if (fs::equivalent(fromUtf8(first), fromUtf8(second), error)) {
        return true;
    }
    const std::u8string one = resolved(fromUtf8(first)).u8string();
    const std::u8string other = resolved(fromUtf8(second)).u8string();
    return sameFileName(std::string(one.begin(), one.end()),
                        std::string(other.begin(), other.end()));
}

}  // namespace tessal
