// Where Xlib may keep the keyboard's compose table between runs. Opening a
// window, SDL opens Xlib's input method, which reads the locale's compose
// table (thousands of lines for UTF-8 locales) each time, unless a cache
// folder exists: then it reads a ready-made copy. That is most of the
// window's start-up on X11 (about 15 ms of 25 in SDL_Init). Xlib looks in
// XCOMPOSECACHE or ~/.compose-cache but creates neither, so without one of
// them every start parses the table anew.
#pragma once

#include <string>

namespace tessal {

// What decides the folder, read from the environment and the file system.
struct ComposeCacheSetting {
    const char* composeCache = nullptr;  // XCOMPOSECACHE
    const char* cacheHome = nullptr;     // XDG_CACHE_HOME
    const char* home = nullptr;          // HOME
    bool homeCacheExists = false;        // ~/.compose-cache is a folder
    bool xlibKeepsCache = true;          // Xlib caches only for an ordinary user
};

// The folder to give Xlib, "" where Xlib has one already (the user's
// XCOMPOSECACHE or ~/.compose-cache), where it would not use one (root, or a
// program running with another user's rights), or where there is no home
// (or one whose path Xlib would misread: it takes "=" in the variable as the
// start of a name for the table).
// The program's own place in the cache folder of the XDG base directories.
std::string composeCacheFolder(const ComposeCacheSetting& setting);

// Creates `folder` and the folders on its way that are missing (private to
// the user) and sets XCOMPOSECACHE to it, unless something has set it;
// false, with nothing set, when the folder cannot be made.
bool useComposeCacheFolder(const std::string& folder);

// Before SDL_Init: gives Xlib the folder composeCacheFolder names for this
// process. Anything that fails leaves Xlib as it is: it reads the table
// itself, as without a cache. Does nothing without X11.
void keepComposeTableInCache();

}  // namespace tessal
