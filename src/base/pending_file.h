// The platform's part of writing an output whole or not at all: a file made
// beside its path and put in the path's place once complete. Paths are UTF-8;
// each platform's file in backends/ does it its own way (Linux with an unnamed
// file that only gets a name when whole, so that nothing is ever left over).
#pragma once

#include <cerrno>
#include <cstddef>
#include <string>

namespace tessal {

struct PendingFile {
    int descriptor = -1;      // the file being written; -1 when none is open
    int folder = -1;          // the target's folder, open, where the platform keeps one
    std::string folderPath;   // the target's folder, as the path gives it
    std::string name;         // the target's last part, links followed
    std::string partialName;  // the name it is written under, in the folder; empty if unnamed
    bool inPlace = false;     // a device or a pipe, written as it is
    bool replaces = false;    // a file of the name is there, to be replaced
};

// The name beside `name` that a file is written under (".NAME.part", then
// with the process and the attempt for another try), cut at a whole UTF-8
// character to fit a folder's 255 bytes.
inline std::string partialFileName(const std::string& name, int attempt, unsigned long process) {
    std::string suffix = ".part";
    if (attempt > 0) {
        suffix += '-';
        suffix += std::to_string(process);
        suffix += '-';
        suffix += std::to_string(attempt);
    }
    std::size_t keep = name.size();
    const std::size_t room = 255 - 1 - suffix.size();
    if (keep > room) {
        keep = room;
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80) {
            --keep;
        }
    }
    std::string partial(1, '.');
    partial.append(name, 0, keep);
    partial += suffix;
    return partial;
}

// Makes the file under the first partial name not taken: `create(name)`
// gives a descriptor, or -1 with errno. 0 once made, else the errno of the
// last try; file.partialName is empty then.
template <typename Create>
int createPartialFile(PendingFile& file, unsigned long process, Create create) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        file.partialName = partialFileName(file.name, attempt, process);
        file.descriptor = create(file.partialName);
        if (file.descriptor >= 0) {
            return 0;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    const int error = errno;
    file.partialName.clear();
    return error;
}

// Checks that `path` may be written and opens the file that will take its
// place. False with one line of the reason.
bool openPendingFile(const std::string& path, PendingFile& file, std::string& reason);

// All of the bytes, or false with the reason. A stop signal during a write
// that waits (a pipe whose reader takes nothing) ends it with a failure.
bool writePendingFile(PendingFile& file, const void* bytes, std::size_t count, std::string& reason);

// Closes the file and puts it in the path's place; false with the reason.
bool commitPendingFile(PendingFile& file, std::string& reason);

// Closes the file and removes whatever of it has a name.
void discardPendingFile(PendingFile& file);

// Whether `path` names a device that takes any number of writers (such as
// /dev/null), which two options may name at once.
bool isSharedDevice(const std::string& path);

// Whether two resolved paths name one file as the file system compares
// names: byte for byte, or on Windows without regard to case.
bool sameFileName(const std::string& first, const std::string& second);

}  // namespace tessal
