// Named files where paths are bytes: UTF-8 paths open as they are.
#include "base/named_file.h"

namespace tessal {

std::FILE* openNamedFile(const char* path, const char* mode) {
    return std::fopen(path, mode);
}

}  // namespace tessal
