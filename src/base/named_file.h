// Opening the files a user names on the command line (key scripts,
// screenshots, recordings). Paths are UTF-8 on every platform; each platform's
// file in backends/ opens them its own way (Windows only through its wide calls,
// so that a folder such as "Jürgen" works).
#pragma once

#include <cstdio>

namespace tessal {

// As std::fopen, with the path in UTF-8; "x" in the mode (create, and fail
// if the file exists) works on every platform.
std::FILE* openNamedFile(const char* path, const char* mode);

}  // namespace tessal
