// The numbers of the three built-in bodies, held as the text records they
// were written in and read value by value from one read position. Loading
// a body rewinds nothing itself: the body menu rewinds before each showing
// and each load skips the values of the bodies before its own.
#pragma once

#include <cstddef>

namespace tessal {

struct BuiltInData {
    std::size_t record = 0;
    std::size_t offset = 0;
};

inline constexpr std::size_t builtInRecordCount = 3;
extern const char* const builtInRecords[builtInRecordCount];

void rewindBuiltInData(BuiltInData& data);
// Raises "Out of DATA" past the last value and "Syntax error" for a value
// that is not a number.
float readBuiltInValue(BuiltInData& data);

}  // namespace tessal
