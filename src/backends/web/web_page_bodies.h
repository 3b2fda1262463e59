// What the web page needs to know of bodies and keys for its own buttons:
// the body the program shows (for "Körper speichern" and the form "Eigener
// Körper"), and the link that opens what the page shows now ("Link
// kopieren": the body the link started with, its keys and those typed since).
#pragma once

#include <cstddef>

namespace tessal {

// The link's start: the body in the short form of "#body=" ("" for none)
// and its key script as text ("" for none).
void tellPageLinkStart(const char* body, const char* keys);

// A body on its way to the views: as a body file and in the short form.
void tellPageBodyShown(const char* bodyFile, const char* shortForm);

// Keys typed on the page, written as a key script.
void tellPageKeysTyped(const char* text, std::size_t length);

}  // namespace tessal
