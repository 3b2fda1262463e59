// Opens the window from the module tessal-window.so, loaded at the first
// window: the program itself links no SDL. The module is found through the
// program's own path (/proc/self/exe, which the kernel sets), never through
// the current directory, LD_LIBRARY_PATH or argv[0].
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <limits.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "backends/window/module/window_module_entry.h"
#include "backends/window/window_opener.h"
#include "base/message_catalog.h"

namespace tessal {

namespace {

// The folder the running program's file lies in, or "" when the kernel does not say.
std::string programFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) {
        return {};
    }
    const std::string program(path, static_cast<std::size_t>(length));
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string() : program.substr(0, slash);
}

// The first of the module's places that holds a file; "" if none does.
std::string modulePath(const std::string& folder) {
    const std::string places[] = {
        folder + "/" + TESSAL_WINDOW_MODULE_FROM_PROGRAM + "/" + windowModuleFile,
        folder + "/" + windowModuleFile,
    };
    for (const std::string& place : places) {
        if (::access(place.c_str(), F_OK) == 0) {
            return place;
        }
    }
    return {};
}

// Whether the bytes from `offset` on, `count` of them, lie within the file.
bool within(std::uint64_t offset, std::uint64_t count, std::uint64_t size) {
    return offset <= size && count <= size - offset;
}

// The loader maps the module's file as its headers say and reads beyond
// its end with a fault (SIGBUS) where a file was cut short: so the file is
// checked first, its ELF header, its program headers and its sections
// within it. "" when it holds together, else what is wrong.
std::string damageOf(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        return std::strerror(errno);
    }
    struct stat facts {};
    ElfW(Ehdr) header{};
    std::string damage;
    if (::fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        damage = tr("not a file");
    } else if (::pread(file, &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
               std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        damage = tr("no ELF header");
    }
    const auto size = static_cast<std::uint64_t>(facts.st_size);
    if (damage.empty() &&
        (header.e_phentsize != sizeof(ElfW(Phdr)) ||
         !within(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ElfW(Phdr)), size) ||
         (header.e_shnum > 0 &&
          (header.e_shentsize != sizeof(ElfW(Shdr)) ||
           !within(header.e_shoff, std::uint64_t{header.e_shnum} * sizeof(ElfW(Shdr)), size))))) {
        damage = tr("its headers lie beyond its end");
    }
    if (damage.empty()) {
        std::vector<ElfW(Phdr)> segments(header.e_phnum);
        std::vector<ElfW(Shdr)> sections(header.e_shnum);
        const auto segmentBytes = static_cast<ssize_t>(segments.size() * sizeof(ElfW(Phdr)));
        const auto sectionBytes = static_cast<ssize_t>(sections.size() * sizeof(ElfW(Shdr)));
        bool whole = ::pread(file, segments.data(), static_cast<std::size_t>(segmentBytes),
                             static_cast<off_t>(header.e_phoff)) == segmentBytes &&
                     ::pread(file, sections.data(), static_cast<std::size_t>(sectionBytes),
                             static_cast<off_t>(header.e_shoff)) == sectionBytes;
        for (const ElfW(Phdr) & segment : segments) {
            whole = whole && within(segment.p_offset, segment.p_filesz, size);
        }
        for (const ElfW(Shdr) & section : sections) {
            whole = whole && (section.sh_type == SHT_NOBITS ||
                              within(section.sh_offset, section.sh_size, size));
        }
        if (!whole) {
            damage =
                filled(tr("its contents lie beyond its end (%s bytes)"), {std::to_string(size)});
        }
    }
    ::close(file);
    return damage;
}

}  // namespace

std::unique_ptr<ScreenBackend> openWindow(const WindowOptions& options, std::string& reason) {
    const std::string folder = programFolder();
    if (folder.empty()) {
        reason = tr("the program cannot tell where its file lies (/proc/self/exe)");
        return nullptr;
    }
    const std::string path = modulePath(folder);
    if (path.empty()) {
        reason = filled(tr("the window module %s is not installed in %s"),
                        {windowModuleFile, folder + "/" + TESSAL_WINDOW_MODULE_FROM_PROGRAM});
        return nullptr;
    }
    if (const std::string damage = damageOf(path); !damage.empty()) {
        reason = filled(tr("%s is damaged: %s"), {path, damage});
        return nullptr;
    }
    // Never closed: SDL ends with the window, but the code stays until the program ends.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        reason = ::dlerror();
        return nullptr;
    }
    void* symbol = ::dlsym(module, windowModuleEntryName);
    if (symbol == nullptr) {
        reason = filled(tr("%s is no window module of this program"), {path});
        return nullptr;
    }
    WindowModuleEntry entry = nullptr;
    std::memcpy(&entry, &symbol, sizeof entry);
    char why[512] = "";
    const MessageCatalogBytes catalog = messageCatalogInUse();
    std::unique_ptr<ScreenBackend> window(entry(TESSAL_VERSION, windowModuleInterface, options,
                                                catalog.bytes, catalog.size, why, sizeof why));
    if (window == nullptr) {
        // A module of another version answers in English, which is the key.
        reason = tr(why);
    }
    return window;
}

}  // namespace tessal
