// Named files on Windows: its narrow calls read a path in the ANSI code page,
// which cannot spell every name, so the UTF-8 path is widened and opened with
// the wide calls. Windows' own C library knows no "x" mode: an exclusive file
// is created with _wopen and O_EXCL.
#include "base/named_file.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/windows/wide_text.h"

namespace tessal {

std::FILE* openNamedFile(const char* path, const char* mode) {
    std::wstring widePath;
    std::wstring wideMode;
    if (!widenUtf8(path, widePath) || !widenUtf8(mode, wideMode)) {
        return nullptr;
    }
    if (std::strchr(mode, 'x') == nullptr) {
        return _wfopen(widePath.c_str(), wideMode.c_str());
    }
    // Only "wbx" is asked for: write, binary, the file new.
    const int file =
        _wopen(widePath.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (file < 0) {
        return nullptr;
    }
    std::FILE* stream = _wfdopen(file, L"wb");
    if (stream == nullptr) {
        _close(file);
    }
    return stream;
}

}  // namespace tessal
