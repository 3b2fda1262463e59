// Outputs on Windows: the file is written beside its path under another
// name, opened by its wide path, and moved over the path once whole. A stop
// signal ends the run in order, which removes that name; only a process
// killed from outside leaves it behind. The devices of every folder (NUL,
// CON, ...) are written in place, as /dev/null is elsewhere.
#include "base/pending_file.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "base/message_catalog.h"
#include "platform/windows/wide_text.h"

namespace tessal {

namespace {

// Returns false in every case, so a caller can end with "return fail(...)" or "succeeded ||
// fail(...)". An error of 0 is reported as EIO, so that a failure never reads as success.
bool fail(std::string& reason, int error) {
    reason = std::strerror(error != 0 ? error : EIO);
    return false;
}

// For codes from GetLastError, which are not errno numbers and so mean nothing to strerror.
bool failWindows(std::string& reason, DWORD error) {
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in `text`, hence
    // the cast; LocalFree must release it.
    FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    reason.clear();
    if (text != nullptr) {
        narrowToUtf8(text, reason);
        LocalFree(text);
    }
    // System messages end in a full stop and a line break: "Access is denied.\r\n" becomes "Access
    // is denied".
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == '.' || reason.back() == ' ')) {
        reason.pop_back();
    }
    if (reason.empty()) {
        reason = filled(tr("Windows error %s"), {std::to_string(error)});
    }
    return false;
}

// NUL, CON, PRN, AUX, COM1 to COM9 and LPT1 to LPT9, in any case and with
// any extension, name a device in every folder; so does \\.\ before a name.
bool namesDevice(const std::string& path) {
    if (path.rfind("\\\\.\\", 0) == 0) {
        return true;
    }
    // The colon counts as a separator too, so "C:NUL" yields "NUL".
    const std::size_t slash = path.find_last_of("\\/:");
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    // Cut at the first dot, then trailing spaces go: "con .tar.gz" becomes "con " and then "con".
    name = name.substr(0, name.find('.'));
    while (!name.empty() && name.back() == ' ') {
        name.pop_back();
    }
    // Only ASCII letters change, so the bytes of other UTF-8 characters stay intact whatever the
    // locale.
    for (char& letter : name) {
        letter = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
    }
    if (name == "NUL" || name == "CON" || name == "PRN" || name == "AUX") {
        return true;
    }
    // The length check keeps "COM10" an ordinary file name, and the digit range does the same for
    // "COM0".
    return name.size() == 4 && (name.rfind("COM", 0) == 0 || name.rfind("LPT", 0) == 0) &&
           name[3] >= '1' && name[3] <= '9';
}

std::wstring wide(const std::string& text) {
    std::wstring widened;
    widenUtf8(text.c_str(), widened);
    return widened;
}

}  // namespace

bool openPendingFile(const std::string& path, PendingFile& file, std::string& reason) {
    file = PendingFile{};
    std::wstring widePath;
    if (!widenUtf8(path.c_str(), widePath)) {
        reason = tr("the name is not UTF-8");
        return false;
    }
    // Decided before any partial file is made, since a device cannot be replaced by moving a file
    // over it.
    if (namesDevice(path)) {
        file.descriptor = _wopen(widePath.c_str(), _O_WRONLY | _O_BINARY);
        if (file.descriptor < 0) {
            return fail(reason, errno);
        }
        file.inPlace = true;
        return true;
    }
    // The folder keeps its separator, so folder plus name gives the path again: "out\a.png" splits
    // into "out\" and "a.png", and a bare name has an empty folder.
    const std::size_t slash = path.find_last_of("\\/");
    file.folderPath = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    file.name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A failed query counts as no file there; if the folder itself is missing, creating the
    // partial file reports it.
    const DWORD attributes = GetFileAttributesW(widePath.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            return fail(reason, EISDIR);
        }
        // Opening for writing changes nothing, but says whether it may be written.
        const int existing = _wopen(widePath.c_str(), _O_WRONLY | _O_BINARY);
        if (existing < 0) {
            return fail(reason, errno);
        }
        // Closed at once, because an open descriptor here would block the later move over this
        // file.
        _close(existing);
        file.replaces = true;
    }
    // _O_EXCL refuses a name already taken, so no existing file is overwritten. Lying in the
    // target's folder, the partial file can be moved into place without copying between volumes.
    const int error = createPartialFile(file, GetCurrentProcessId(), [&](const std::string& name) {
        return _wopen(wide(file.folderPath + name).c_str(),
                      _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    });
    return error == 0 || fail(reason, error);
}

bool writePendingFile(PendingFile& file, const void* bytes, std::size_t count,
                      std::string& reason) {
    const auto* next = static_cast<const unsigned char*>(bytes);
    while (count > 0) {
        // _write returns its count as an int, so a call gets at most 1 GiB: 2.5 GiB goes out in
        // parts of 1, 1 and 0.5 GiB if each is written whole.
        const unsigned part = count > (1u << 30) ? (1u << 30) : static_cast<unsigned>(count);
        const int written = _write(file.descriptor, next, part);
        if (written < 0) {
            return fail(reason, errno);
        }
        next += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

bool commitPendingFile(PendingFile& file, std::string& reason) {
    // Closed before the move, as Windows does not move a file still open this way, and a failed
    // close keeps the old file in place.
    bool placed = _close(file.descriptor) == 0 || fail(reason, errno);
    file.descriptor = -1;
    if (placed && !file.inPlace) {
        placed = MoveFileExW(wide(file.folderPath + file.partialName).c_str(),
                             wide(file.folderPath + file.name).c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0 ||
                 failWindows(reason, GetLastError());
        // The partial name no longer exists after the move; after a failure it stays set, so that
        // the discard below deletes the file.
        if (placed) {
            file.partialName.clear();
        }
    }
    discardPendingFile(file);
    return placed;
}

// Can be called again without harm, since what is released is marked so. The descriptor goes first
// because Windows will not delete the file while it is open here.
void discardPendingFile(PendingFile& file) {
    if (file.descriptor >= 0) {
        _close(file.descriptor);
        file.descriptor = -1;
    }
    if (!file.partialName.empty()) {
        DeleteFileW(wide(file.folderPath + file.partialName).c_str());
        file.partialName.clear();
    }
}

bool isSharedDevice(const std::string& path) {
    return namesDevice(path);
}

// Compares the spelling without regard to case: "Out.PNG" equals "out.png", but ".\out.png"
// differs from "out.png".
bool sameFileName(const std::string& first, const std::string& second) {
    const std::wstring one = wide(first);
    const std::wstring other = wide(second);
    return CompareStringOrdinal(one.c_str(), static_cast<int>(one.size()), other.c_str(),
                                static_cast<int>(other.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace tessal
