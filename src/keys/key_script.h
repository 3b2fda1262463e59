// Key scripts: the keys a run without a person types, read before the
// program starts. Every character but "<", carriage return and line feed is
// one key; named keys stand in angle brackets ("<Enter>", "<F1>", "<lt>"),
// and "<wait N>" lets the next N polls that do not wait find no key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/key.h"

namespace tessal {

struct ScriptItem {
    enum class Kind { Press, Wait } kind = Kind::Press;
    Key key;
    std::uint64_t polls = 0;  // for Wait
};

struct KeyScriptError {
    std::size_t line = 0;    // from 1
    std::size_t column = 0;  // from 1, in characters
    std::string what;
};

struct KeyScript {
    std::vector<ScriptItem> items;
};

// Returns false and fills `error` when the script does not parse.
bool parseKeyScript(std::string_view text, KeyScript& script, KeyScriptError& error);

}  // namespace tessal
