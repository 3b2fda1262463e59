// Test support: the memory a key script's items take, for the tests and
// fuzzers that hold it to the size of the script's text.
#pragma once

#include <cstddef>

#include "keys/key_script.h"

namespace tessal {

struct KeyScriptMemory {
    static std::size_t storedBytes(const KeyScript& script) { return script.bytes_.size(); }
};

}  // namespace tessal
