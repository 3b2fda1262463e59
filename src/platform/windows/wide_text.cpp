// UTF-8 to UTF-16 and back with Windows' own conversions, which know every
// character it does.
#include "platform/windows/wide_text.h"

#include <windows.h>

namespace tessal {

bool widenUtf8(const char* text, std::wstring& wide) {
    // A source length of -1 converts and counts the terminator as well, so even an empty string
    // gives 1, and 0 can only mean that the conversion failed. The output string is not touched in
    // that case.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (length <= 0) {
        return false;
    }
    wide.assign(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide.data(), length);
    wide.resize(static_cast<std::size_t>(length) - 1);  // the terminator
    return true;
}

bool narrowToUtf8(const wchar_t* wide, std::string& text) {
    const int length =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 0) {
        return false;
    }
    text.assign(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, text.data(), length, nullptr,
                        nullptr);
    // The length counts the terminator, so U+00E9 alone gives 3: two bytes and the zero dropped
    // here.
    text.resize(static_cast<std::size_t>(length) - 1);
    return true;
}

}  // namespace tessal
