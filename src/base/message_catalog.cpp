#include "base/message_catalog.h"

#include <cstdint>
#include <cstring>

namespace tessal {

namespace {

// A .mo file as GNU gettext documents it: a header of 32-bit words, then
// two tables of (length, offset) pairs, the originals sorted by their bytes
// and their translations in the same order; each string ends with a NUL.
struct Catalog {
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
    bool swapped = false;  // written on a machine of the other byte order
    std::uint32_t count = 0;
    std::uint32_t originals = 0;
    std::uint32_t translations = 0;
};

Catalog catalog;  // set once at start; no catalog: English

std::uint32_t wordAt(const Catalog& c, std::size_t offset) {
    std::uint32_t word = 0;
    std::memcpy(&word, c.bytes + offset, 4);
    if (c.swapped) {
        word = (word >> 24) | ((word >> 8) & 0xFF00) | ((word << 8) & 0xFF0000) | (word << 24);
    }
    return word;
}

// The string of a table's entry, when the entry lies within the file and
// its string ends with a NUL there.
const char* stringAt(const Catalog& c, std::uint32_t table, std::uint32_t index) {
    const std::size_t entry = static_cast<std::size_t>(table) + 8 * static_cast<std::size_t>(index);
    if (entry + 8 > c.size) {
        return nullptr;
    }
    const std::size_t length = wordAt(c, entry);
    const std::size_t offset = wordAt(c, entry + 4);
    if (offset >= c.size || length >= c.size - offset || c.bytes[offset + length] != 0) {
        return nullptr;
    }
    return reinterpret_cast<const char*>(c.bytes + offset);
}

}  // namespace

bool useMessageCatalog(const unsigned char* bytes, std::size_t size) {
    constexpr std::uint32_t magic = 0x950412DE;
    Catalog candidate{bytes, size};
    if (bytes == nullptr || size < 28) {
        useNoMessageCatalog();
        return false;
    }
    const std::uint32_t first = wordAt(candidate, 0);
    candidate.swapped = first != magic;
    if (candidate.swapped && wordAt(candidate, 0) != magic) {
        useNoMessageCatalog();
        return false;
    }
    candidate.count = wordAt(candidate, 8);
    candidate.originals = wordAt(candidate, 12);
    candidate.translations = wordAt(candidate, 16);
    // Every entry checked once here, so that a lookup needs no checks.
    for (std::uint32_t index = 0; index < candidate.count; ++index) {
        if (stringAt(candidate, candidate.originals, index) == nullptr ||
            stringAt(candidate, candidate.translations, index) == nullptr) {
            useNoMessageCatalog();
            return false;
        }
    }
    catalog = candidate;
    return true;
}

void useNoMessageCatalog() {
    catalog = Catalog{};
}

MessageCatalogBytes messageCatalogInUse() {
    return {catalog.bytes, catalog.size};
}

const char* tr(const char* english) {
    // The empty original is the catalog's header, no message.
    if (*english == '\0') {
        return english;
    }
    // Binary search over the sorted originals, as msgfmt writes them.
    std::uint32_t low = 0;
    std::uint32_t high = catalog.count;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const int order = std::strcmp(english, stringAt(catalog, catalog.originals, middle));
        if (order == 0) {
            const char* translated = stringAt(catalog, catalog.translations, middle);
            // An empty translation is one not made yet.
            return *translated != '\0' ? translated : english;
        }
        if (order < 0) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return english;
}

std::string filled(const char* pattern, std::initializer_list<std::string_view> values) {
    std::string result;
    const std::string_view* value = values.begin();
    for (const char* place = pattern; *place != '\0'; ++place) {
        if (place[0] == '%' && place[1] == 's' && value != values.end()) {
            result.append(*value++);
            ++place;
        } else {
            result.push_back(*place);
        }
    }
    return result;
}

}  // namespace tessal
