// Outputs where the system has POSIX calls. On Linux the file is made
// unnamed in the target's folder (O_TMPFILE) and linked into place once
// whole, so that whatever ends the process, even SIGKILL, no name is left
// over. Where the file system cannot make unnamed files the file is written
// under a name beside the target, which a fatal signal's handler removes.
// Every step works relative to the opened folder, so that a path as long as
// the system takes (and a name of 255 bytes) works.
#include "base/pending_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "base/message_catalog.h"
#include "base/stop_signal.h"

namespace tessal {

namespace {

// The names a fatal signal's handler removes: only static storage can be
// reached from a handler, and a run writes three files at most.
struct NamedPartial {
    volatile std::sig_atomic_t used;
    int folder;
    char name[256];
};
NamedPartial namedPartials[3];

extern "C" void removeNamedPartials() {
    for (NamedPartial& partial : namedPartials) {
        if (partial.used != 0) {
            ::unlinkat(partial.folder, partial.name, 0);
        }
    }
}

void keepForRemoval(const PendingFile& file) {
    for (NamedPartial& partial : namedPartials) {
        if (partial.used == 0 && file.partialName.size() < sizeof partial.name) {
            std::memcpy(partial.name, file.partialName.c_str(), file.partialName.size() + 1);
            partial.folder = file.folder;
            partial.used = 1;
            removeOnFatalSignal(removeNamedPartials);
            return;
        }
    }
}

void forgetForRemoval(const PendingFile& file) {
    for (NamedPartial& partial : namedPartials) {
        if (partial.used != 0 && partial.folder == file.folder &&
            file.partialName == partial.name) {
            partial.used = 0;
        }
    }
}

// The file a path names, through symbolic links as a shell's redirection
// follows them: a link to a file not there yet makes its target, and a file
// that is replaced is replaced where the link leads. A link to a device or a
// pipe (/dev/stdout) is written through as it is.
std::string followLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat facts {};
        if (::lstat(path.c_str(), &facts) != 0 || !S_ISLNK(facts.st_mode)) {
            break;
        }
        std::string target(static_cast<std::size_t>(facts.st_size > 0 ? facts.st_size : 4096),
                           '\0');
        struct stat led {};
        if (::stat(path.c_str(), &led) == 0 && !S_ISREG(led.st_mode)) {
            break;
        }
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0) {
            break;
        }
        target.resize(static_cast<std::size_t>(length));
        const std::size_t slash = path.rfind('/');
        if (target[0] == '/' || slash == std::string::npos) {
            path = target;
        } else {
            path.resize(slash + 1);
            path += target;
        }
    }
    return path;
}

bool fail(std::string& reason, int error) {
    reason = std::strerror(error != 0 ? error : EIO);
    return false;
}

bool openNamed(PendingFile& file, mode_t mode, std::string& reason) {
    const int error = createPartialFile(
        file, static_cast<unsigned long>(::getpid()), [&](const std::string& name) {
            return ::openat(file.folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            mode);
        });
    if (error != 0) {
        return fail(reason, error);
    }
    keepForRemoval(file);
    return true;
}

#ifdef O_TMPFILE
// The unnamed file's own name in /proc, through which it is linked.
std::string procName(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

bool linkUnnamed(PendingFile& file, std::string& reason) {
    const std::string own = procName(file.descriptor);
    if (!file.replaces &&
        ::linkat(AT_FDCWD, own.c_str(), file.folder, file.name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        return true;
    }
    if (!file.replaces && errno != EEXIST) {
        return fail(reason, errno);
    }
    // A file is there: linked beside it, then renamed over it, with the
    // signals held between the two so that no handler sees the name.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &before);
    bool linked = false;
    std::string beside;
    for (int attempt = 0; attempt < 100 && !linked; ++attempt) {
        beside = partialFileName(file.name, attempt, static_cast<unsigned long>(::getpid()));
        linked =
            ::linkat(AT_FDCWD, own.c_str(), file.folder, beside.c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (!linked && errno != EEXIST) {
            break;
        }
    }
    int error = errno;
    bool renamed = false;
    if (linked) {
        renamed = ::renameat(file.folder, beside.c_str(), file.folder, file.name.c_str()) == 0;
        error = errno;
        if (!renamed) {
            ::unlinkat(file.folder, beside.c_str(), 0);
        }
    }
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    return renamed || fail(reason, error);
}
#endif

}  // namespace

bool openPendingFile(const std::string& path, PendingFile& file, std::string& reason) {
    file = PendingFile{};
    const std::string target = followLinks(path);
    const std::size_t slash = target.rfind('/');
    file.folderPath = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    file.name = slash == std::string::npos ? target : target.substr(slash + 1);
    if (file.name.empty()) {
        return fail(reason, EISDIR);
    }
    file.folder = ::open(file.folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file.folder < 0) {
        return fail(reason, errno);
    }
    struct stat facts {};
    mode_t mode = 0666;
    if (::fstatat(file.folder, file.name.c_str(), &facts, 0) == 0) {
        if (S_ISDIR(facts.st_mode)) {
            return fail(reason, EISDIR);
        }
        // Opening for writing changes nothing, but says whether the file, or
        // the device, may be written; a pipe nobody reads is an error, not a
        // wait for ever.
        const int existing =
            ::openat(file.folder, file.name.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (existing < 0) {
            if (errno == ENXIO && S_ISFIFO(facts.st_mode)) {
                reason = tr("no program reads from this pipe");
                return false;
            }
            return fail(reason, errno);
        }
        if (!S_ISREG(facts.st_mode)) {
            ::fcntl(existing, F_SETFL, ::fcntl(existing, F_GETFL) & ~O_NONBLOCK);
            file.descriptor = existing;
            file.inPlace = true;
            return true;
        }
        ::close(existing);
        // In a folder such as /tmp only a file's owner may replace it:
        // refused now rather than after the whole run.
        struct stat folderFacts {};
        const uid_t user = ::geteuid();
        if (::fstat(file.folder, &folderFacts) == 0 && (folderFacts.st_mode & S_ISVTX) != 0 &&
            user != 0 && facts.st_uid != user && folderFacts.st_uid != user) {
            reason = tr("another user's file in a shared folder, which only its owner may replace");
            return false;
        }
        file.replaces = true;
        // Its permissions, but not set-user-ID, set-group-ID or sticky: a
        // picture is no program, and the bits would mean nothing safe on it.
        mode = facts.st_mode & 0777;
    } else if (errno != ENOENT) {
        return fail(reason, errno);
    }
#ifdef O_TMPFILE
    if (::access("/proc/self/fd", X_OK) == 0) {
        file.descriptor = ::openat(file.folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (file.descriptor < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
            return fail(reason, errno);
        }
    }
#endif
    if (file.descriptor < 0 && !openNamed(file, 0666, reason)) {
        return false;
    }
    // A file replaced keeps its permissions; a new one has the umask's.
    if (file.replaces) {
        ::fchmod(file.descriptor, mode);
    }
    return true;
}

bool writePendingFile(PendingFile& file, const void* bytes, std::size_t count,
                      std::string& reason) {
    const auto* next = static_cast<const unsigned char*>(bytes);
    while (count > 0) {
        const ssize_t written = ::write(file.descriptor, next, count);
        if (written < 0) {
            if (errno == EINTR && stopSignalStatus() == 0) {
                continue;
            }
            if (errno == EINTR) {
                reason = tr("stopped by a signal while the write waited");
                return false;
            }
            return fail(reason, errno);
        }
        next += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

bool commitPendingFile(PendingFile& file, std::string& reason) {
    bool placed = true;
#ifdef O_TMPFILE
    if (!file.inPlace && file.partialName.empty()) {
        placed = linkUnnamed(file, reason);
    }
#endif
    // Closing can report a write that failed late: checked before the
    // file takes the path's place.
    const int error = ::close(file.descriptor) == 0 ? 0 : errno;
    file.descriptor = -1;
    if (placed && error != 0 && error != EINTR) {
        placed = fail(reason, error);
    }
    if (placed && !file.partialName.empty()) {
        placed = ::renameat(file.folder, file.partialName.c_str(), file.folder,
                            file.name.c_str()) == 0 ||
                 fail(reason, errno);
        if (placed) {
            forgetForRemoval(file);
            file.partialName.clear();
        }
    }
    discardPendingFile(file);
    return placed;
}

void discardPendingFile(PendingFile& file) {
    if (file.descriptor >= 0) {
        ::close(file.descriptor);
        file.descriptor = -1;
    }
    if (!file.partialName.empty()) {
        ::unlinkat(file.folder, file.partialName.c_str(), 0);
        forgetForRemoval(file);
        file.partialName.clear();
    }
    if (file.folder >= 0) {
        ::close(file.folder);
        file.folder = -1;
    }
}

bool isSharedDevice(const std::string& path) {
    struct stat facts {};
    return ::stat(path.c_str(), &facts) == 0 && S_ISCHR(facts.st_mode);
}

bool sameFileName(const std::string& first, const std::string& second) {
    return first == second;
}

}  // namespace tessal
