// A link to the web page that opens a prepared state: the URL fragment
// "#keys=<URL-encoded key script>", optionally joined by "&aspect=4:3" and
// "&aspect=4:3", "&visibility=1" (hidden edges dashed), "&more=1" (the
// further pictures of --more-pictures) and "&frame-ms=N" (as --frame-ms), is
// typed first, as --keys is in a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "bodies/body.h"
#include "bodies/built_in_body.h"
#include "keys/key_script.h"

namespace tessal {

struct PageLink {
    KeyScript script;
    Aspect aspect = Aspect::Square;
    long frameMilliseconds = -1;  // -1: the window's pace
    bool visibility = false;      // "visibility=1": hidden edges dashed
    bool morePictures = false;    // "more=1", as --more-pictures
    // "#body=" in the short form, or "#obj=" with a whole body file (the
    // page's drop): the body is typed into the body entry before the keys.
    bool hasBody = false;
    Body body;
    std::string keysText;  // the link's key script as it parsed, decoded
};

// Reads the fragment (with or without its "#"); a body that does not read
// is named "#body" or "#obj" in its line. A part that does not parse
// is left out, and `errors` gets its line as the command line would say it,
// the key script named "#keys"; the rest of the link still holds.
void readPageLink(std::string_view fragment, PageLink& link, std::vector<std::string>& errors);

// What the page keeps of a body shown: the body file that "Körper
// speichern" downloads, and the short form of "#body=" for its form and
// its links.
struct PageBody {
    std::string file;
    std::string shortForm;
};
PageBody pageBodyOf(const Body& body, std::optional<BuiltInBody> builtIn);

// "%XX" becomes the byte it stands for; a "%" without two hex digits stays.
std::string percentDecoded(std::string_view text);

}  // namespace tessal
