// UTF-8 and Windows' UTF-16 text, for the command line and for paths.
#pragma once

#include <string>

namespace tessal {

// False for text that is not valid UTF-8 (or UTF-16).
bool widenUtf8(const char* text, std::wstring& wide);
bool narrowToUtf8(const wchar_t* wide, std::string& text);

}  // namespace tessal
