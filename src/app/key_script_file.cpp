#include "app/key_script_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/shown_text.h"
#include "base/message_catalog.h"
#include "base/named_file.h"

namespace tessal {

namespace {

struct FileCloser {
    std::FILE* file;
    ~FileCloser() {
        if (file != nullptr && file != stdin) {
            std::fclose(file);
        }
    }
};

// Reads at most one byte more than a key script may hold, so that a file
// that never ends (a device, a pipe that keeps writing) is refused at once.
bool readLimited(std::FILE* file, std::string& text, std::string& why) {
    constexpr std::size_t chunk = 64 * 1024;
    // Room for a file's whole text at once spares the copies of growing.
    struct stat facts {};
    if (fstat(fileno(file), &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size > 0) {
        const auto size = static_cast<std::size_t>(facts.st_size);
        text.reserve((size < longestKeyScriptBytes ? size : longestKeyScriptBytes) + chunk + 1);
    }
    while (text.size() <= longestKeyScriptBytes) {
        const std::size_t before = text.size();
        text.resize(before + chunk);
        const std::size_t got = std::fread(text.data() + before, 1, chunk, file);
        text.resize(before + got);
        if (got < chunk) {
            if (std::ferror(file)) {
                why = std::strerror(errno);
                return false;
            }
            break;
        }
    }
    // The last chunk may be short and still pass the limit.
    if (text.size() <= longestKeyScriptBytes) {
        return true;
    }
    why = filled(tr("larger than %s MiB, the most a key script may hold"),
                 {std::to_string(longestKeyScriptBytes / (1024 * 1024))});
    return false;
}

}  // namespace

bool loadKeyScript(const std::string& path, KeyScript& script, std::string& error) {
    const std::string shownPath = path == "-" ? tr("standard input") : shownText(path);
    errno = 0;
    FileCloser input{path == "-" ? stdin : openNamedFile(path.c_str(), "rb")};
    std::string text;
    std::string why;
    if (input.file == nullptr) {
        why = std::strerror(errno);
    } else {
        readLimited(input.file, text, why);
    }
    if (!why.empty()) {
        error = filled(tr("%s: the key script cannot be read: %s"), {shownPath, why});
        return false;
    }
    return readKeyScript(text, shownPath, script, error);
}

bool readTextFile(const std::string& path, std::string& text, std::string& why) {
    errno = 0;
    FileCloser input{openNamedFile(path.c_str(), "rb")};
    if (input.file == nullptr) {
        why = std::strerror(errno);
        return false;
    }
    return readLimited(input.file, text, why);
}

bool readKeyScript(std::string_view text, const std::string& name, KeyScript& script,
                   std::string& error) {
    KeyScriptError parseError;
    if (!parseKeyScript(text, script, parseError)) {
        // Without a string stream: the web page has this too, and streams
        // would add a third to its size.
        error = name + ":" + std::to_string(parseError.line) + ":" +
                std::to_string(parseError.column) + ": " + parseError.what;
        return false;
    }
    return true;
}

}  // namespace tessal
