// The German message catalog compiled into the program, for the platforms
// where the program is one file (Windows, the web page): the .mo file that
// msgfmt makes from po/de.po, as bytes (cmake/embed_catalog.cmake), which
// only those builds compile in.
#pragma once

#include <cstddef>

namespace tessal {

extern const unsigned char germanCatalog[];
extern const std::size_t germanCatalogSize;

}  // namespace tessal
