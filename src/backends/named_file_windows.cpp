// Named files on Windows: its narrow calls read a path in the ANSI code page,
// which cannot spell every name, so the UTF-8 path is widened and opened with
// _wfopen.
#include <windows.h>

#include <cstdio>
#include <string>

#include "backends/wide_text.h"
#include "base/named_file.h"

namespace tessal {

std::FILE* openNamedFile(const char* path, const char* mode) {
    std::wstring widePath;
    std::wstring wideMode;
    if (!widenUtf8(path, widePath) || !widenUtf8(mode, wideMode)) {
        return nullptr;
    }
    return _wfopen(widePath.c_str(), wideMode.c_str());
}

}  // namespace tessal
