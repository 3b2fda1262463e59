// Reading the key script the command line names: a file, or standard input
// for "-". What cannot be read, is too large or does not parse is refused
// with one line that names the file and says why.
#pragma once

#include <string>
#include <string_view>

#include "keys/key_script.h"

namespace tessal {

// Reads and parses the key script; false with a line naming the file (and
// the line and column of a parse error) and what is wrong.
bool loadKeyScript(const std::string& path, KeyScript& script, std::string& error);

// Reads a text file of at most the size of the longest key script; false
// with the system's reason (or the size) in `why`.
bool readTextFile(const std::string& path, std::string& text, std::string& why);

// Parses a key script's text; false with a line naming `name`, the line and
// column and what is wrong, as loadKeyScript says it.
bool readKeyScript(std::string_view text, const std::string& name, KeyScript& script,
                   std::string& error);

}  // namespace tessal
