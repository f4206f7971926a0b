/*
 * Escapes control bytes so any text shows on one line; printable bytes and bytes from 0x80 up, so
 * whole UTF-8 sequences, are copied unchanged.
 */
#include "text/one_line_text.h"

namespace zarvik3 {

std::string OnOneLine(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c == '\t') {
            shown += "\\t";
        } else {
            constexpr const char* kDigits = "0123456789abcdef";
            shown += "\\x";
            // High nibble first, then low: byte 0x1B becomes \x1b.
            shown += kDigits[byte >> 4];
            shown += kDigits[byte & 0x0F];
        }
    }
    return shown;
}

}  // namespace zarvik3
