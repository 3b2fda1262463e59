// The catalog lies where gettext's would, share/locale/LANG/LC_MESSAGES/
// beside bin/ (/usr/share/locale for /usr/bin/tessalvorkantion, found from
// the program's own path, so an unpacked or ~/.local install finds its
// own), or in locale/ beside the program in the build folder.
#include "platform/message_setup.h"

#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/message_catalog.h"
#include "base/message_language.h"

namespace tessal {

namespace {

std::string_view environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The folder the running program's file lies in, from /proc/self/exe (which
// the kernel sets), never from the current directory or argv[0].
std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
        return {};
    }
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

}  // namespace

void useMessagesOfTheLocale() {
    const LocaleSettings settings{environment("LANGUAGE"), environment("LC_ALL"),
                                  environment("LC_MESSAGES"), environment("LANG")};
    if (chooseMessageLanguage(settings) != MessageLanguage::German) {
        return;
    }
    const std::string folder = programFolder();
    if (folder.empty()) {
        return;
    }
    // Read once at start and kept for the run, as the catalog asks.
    static std::vector<unsigned char> bytes;
    constexpr const char* catalogPath = "de/LC_MESSAGES/tessalvorkantion.mo";
    for (const std::string& place : {folder + "/locale/", folder + "/../share/locale/"}) {
        std::ifstream file(place + catalogPath, std::ios::binary);
        if (file) {
            bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            useMessageCatalog(bytes.data(), bytes.size());
            return;
        }
    }
}

}  // namespace tessal
