// A link to the web page that opens a prepared state: the URL fragment
// "#keys=<URL-encoded key script>", optionally joined by "&aspect=4:3" and
// "&visibility=1" (hidden edges dashed), is typed first, as --keys is in a
// window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "keys/key_script.h"

namespace tessal {

struct PageLink {
    KeyScript script;
    Aspect aspect = Aspect::Square;
    bool visibility = false;  // "visibility=1": hidden edges dashed
};

// Reads the fragment (with or without its "#"). A part that does not parse
// is left out, and `errors` gets its line as the command line would say it,
// the key script named "#keys"; the rest of the link still holds.
void readPageLink(std::string_view fragment, PageLink& link, std::vector<std::string>& errors);

// "%XX" becomes the byte it stands for; a "%" without two hex digits stays.
std::string percentDecoded(std::string_view text);

}  // namespace tessal
