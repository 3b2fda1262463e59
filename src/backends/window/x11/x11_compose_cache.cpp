#include "backends/window/x11/x11_compose_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace tessal {

namespace {

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string composeCacheFolder(const ComposeCacheSetting& setting) {
    if (isSet(setting.composeCache) || setting.homeCacheExists || !setting.xlibKeepsCache) {
        return {};
    }
    // The base directories' rule: a relative XDG_CACHE_HOME is not used.
    std::string cache;
    if (isSet(setting.cacheHome) && setting.cacheHome[0] == '/') {
        cache = setting.cacheHome;
    } else if (isSet(setting.home) && setting.home[0] == '/') {
        cache = std::string(setting.home) + "/.cache";
    } else {
        return {};
    }
    // Xlib reads "folder=name" in the variable: a folder with "=" would be cut there.
    if (cache.find('=') != std::string::npos) {
        return {};
    }
    return cache + "/tessalvorkantion/compose";
}

namespace {

bool isFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Every missing folder on the way, private to the user as the base
// directories ask for the cache folder.
bool makeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            return isFolder(path);
        }
    }
}

}  // namespace

bool useComposeCacheFolder(const std::string& folder) {
    return makeFolders(folder) && ::setenv("XCOMPOSECACHE", folder.c_str(), 0) == 0;
}

void keepComposeTableInCache() {
    ComposeCacheSetting setting;
    setting.composeCache = std::getenv("XCOMPOSECACHE");
    setting.cacheHome = std::getenv("XDG_CACHE_HOME");
    setting.home = std::getenv("HOME");
    setting.homeCacheExists =
        isSet(setting.home) && isFolder(std::string(setting.home) + "/.compose-cache");
    // Xlib's own condition for using a cache at all.
    setting.xlibKeepsCache =
        ::geteuid() != 0 && ::getuid() == ::geteuid() && ::getgid() == ::getegid();
    const std::string folder = composeCacheFolder(setting);
    if (!folder.empty()) {
        useComposeCacheFolder(folder);
    }
}

}  // namespace tessal
