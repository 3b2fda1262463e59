#include "bodies/built_in_data.h"

#include <cstring>

#include "base/program_stop.h"
#include "numbers/typed_number.h"

namespace tessal {

// Octahedron, pyramid and cuboid, each its points (x, y, z) and then its
// edges (start, end); the spacing is as the records were first typed.
// clang-format off
const char* const builtInRecords[builtInRecordCount] = {
    " 1,0,0,0,1,0,-1,0,0,0,-1,0,0,0,1,0,0,-1,1,2,2,3,3,4,4,1,1,5,2,5,3,5,4,5,1,6,2,6,3,6,4,6",
    " 1,-1,0,1,1,0,-1,1,0,-1,-1,0,0,0,2,1,2,2,3,3,4,4,1,1,5,2,5,3,5,4,5",
    " 0,0,0,1,0,0, 1,2,0,0, 2,0,              0,0,3,1,0,3 ,1,2,3,0,2,3,1,2,2,3,3,4,4,1,5,6,6,7,7,8,8,5,1,5,2,6,3,7,4,8",
};
// clang-format on

namespace {

bool isBlank(char character) {
    return character == ' ' || character == '\t' || character == '\n';
}
bool isNumberCharacter(char character) {
    return (character >= '0' && character <= '9') || character == '.' || isBlank(character);
}

}  // namespace

void rewindBuiltInData(BuiltInData& data) {
    data = BuiltInData{};
}

float readBuiltInValue(BuiltInData& data) {
    if (data.record >= builtInRecordCount) {
        throw ProgramError{"Out of DATA"};
    }
    const char* const record = builtInRecords[data.record];
    const std::size_t length = std::strlen(record);
    std::size_t at = data.offset;
    const std::size_t start = at;
    while (at < length && isBlank(record[at])) {
        ++at;
    }
    if (at < length && (record[at] == '+' || record[at] == '-')) {
        ++at;
    }
    while (at < length && isNumberCharacter(record[at])) {
        ++at;
    }
    const TypedNumber number = convertTypedNumber(record + start, at - start);
    bool hasDigit = false;
    for (std::size_t i = start; i < at; ++i) {
        hasDigit = hasDigit || (record[i] >= '0' && record[i] <= '9');
    }
    if (number.status != TypedNumberStatus::Valid || !hasDigit ||
        (at < length && record[at] != ',')) {
        throw ProgramError{"Syntax error"};
    }
    if (at < length) {
        data.offset = at + 1;  // past the comma
    } else {
        ++data.record;  // the end of a record separates values like a comma
        data.offset = 0;
    }
    return number.value;
}

}  // namespace tessal
