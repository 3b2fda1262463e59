// Keys as GoogleTest prints them in a failure: the character code and the
// scan code, which tell the keys apart at a glance.
#pragma once

#include <ostream>

#include "base/key.h"

namespace tessal {

inline void PrintTo(const Key& key, std::ostream* out) {
    *out << "{code " << int{key.code} << ", scan " << int{key.scan} << "}";
}

}  // namespace tessal
