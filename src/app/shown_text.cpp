/*
 * Looks through the text for control bytes and returns it unchanged when there are none; otherwise
 * a second pass builds the quoted form byte by byte.
 */
#include "app/shown_text.h"

namespace tessal {

namespace {

// Takes an unsigned byte because, where char is signed, bytes above 0x7F would be negative and
// pass for control bytes.
bool isControl(unsigned char byte) {
    return byte < 0x20 || byte == 0x7F;
}

}  // namespace

std::string shownText(std::string_view text) {
    bool plain = true;
    for (const char byte : text) {
        plain = plain && !isControl(static_cast<unsigned char>(byte));
    }
    // A quote or backslash alone does not lead to quoting; they are escaped only once a control
    // byte has.
    if (plain) {
        return std::string(text);
    }
    constexpr char digits[] = "0123456789abcdef";
    std::string shown(1, '"');
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        switch (byte) {
            case '\n':
                shown += "\\n";
                break;
            case '\r':
                shown += "\\r";
                break;
            case '\t':
                shown += "\\t";
                break;
            case '"':
                shown += "\\\"";
                break;
            case '\\':
                shown += "\\\\";
                break;
            default:
                if (isControl(value)) {
                    shown += "\\x";
                    // Two digits, high half first: byte 0x1B becomes \x1b.
                    shown += digits[value >> 4];
                    shown += digits[value & 0x0F];
                } else {
                    shown += byte;
                }
        }
    }
    shown += '"';
    return shown;
}

}  // namespace tessal
