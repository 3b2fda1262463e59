// The program's messages outside its picture (the usage text, error lines,
// notes) in the user's language. The English text is the key into a gettext
// catalog (a .mo file made by msgfmt from po/*.po, so that a translator needs
// no C++) and stays where the catalog has no translation or none is in use.
// The catalog is chosen once at start, before anything is said, and read
// only after that, as gettext's own domain is.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tessal {

// Uses the catalog in `bytes` (which must outlive the run) from now on; false,
// and no catalog in use, when they are not a well-formed .mo file.
bool useMessageCatalog(const unsigned char* bytes, std::size_t size);
void useNoMessageCatalog();

// The bytes of the catalog in use, or null and 0: for a part of the program
// that keeps its own copy of this module (the window module) to use the same.
struct MessageCatalogBytes {
    const unsigned char* bytes = nullptr;
    std::size_t size = 0;
};
MessageCatalogBytes messageCatalogInUse();

// The message in the catalog's language, or `english` itself. xgettext
// finds the messages by this name (po/CMakeLists.txt).
const char* tr(const char* english);

// `pattern` with each "%s" replaced by the next of `values`, in order: a
// translated sentence keeps its words around the values where its
// language wants them.
std::string filled(const char* pattern, std::initializer_list<std::string_view> values);

}  // namespace tessal
