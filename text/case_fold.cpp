/*
 * Builds a key under which names that differ only in letter case compare equal. ASCII letters are
 * uppercased byte by byte. Each multi-byte UTF-8 sequence that MultiByteSequenceAt recognises is
 * decoded, mapped to its capital for Latin-1, Latin Extended-A, Greek and Cyrillic letters, and
 * encoded again. Bytes outside a recognised sequence are copied as they are, apart from the ASCII
 * fold.
 */
#include "text/case_fold.h"

#include <cstdint>

#include "text/utf8_sequence.h"

namespace zarvik3 {
namespace {

// Expects the 2 to 4 bytes of one sequence. The lead keeps 5, 4 or 3 bits and each later byte adds
// 6, so 0xC5 0x82 gives (0x05 << 6) | 0x02 = 0x142.
char32_t Decode(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    char32_t code = bytes.size() == 2   ? (lead & 0x1F)
                    : bytes.size() == 3 ? (lead & 0x0F)
                                        : (lead & 0x07);
    for (std::size_t i = 1; i < bytes.size(); ++i) {
        code = (code << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    }
    return code;
}

// Writes the shortest form of the code point, the reverse of Decode: 0x141 becomes 0xC5 0x81.
void Encode(char32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Latin Extended-A pairs its letters upper then lower, at even code points from U+0100 and,
// between U+0139 and U+0148 and from U+0179, at odd ones.
char32_t UpperOfLatinExtendedA(char32_t code) {
    if (code == 0x0131 || code == 0x0138 || code == 0x0149) return code;  // no upper of their own
    if (code == 0x017F) return code;                                      // long s
    // For example, 0x142 lies in the odd-pair span and is even, so it counts as lower and maps to
    // 0x141. 0x101 is odd outside that span and maps to 0x100.
    const bool oddPairs = (code >= 0x0139 && code <= 0x0148) || code >= 0x0179;
    const bool lower = oddPairs ? (code % 2 == 0) : (code % 2 == 1);
    return lower ? code - 1 : code;
}

char32_t Upper(char32_t code) {
    if (code >= 'a' && code <= 'z') return code - 0x20;
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7) return code - 0x20;
    if (code == 0xFF) return 0x0178;
    if (code >= 0x0100 && code <= 0x017F) return UpperOfLatinExtendedA(code);
    if (code >= 0x03B1 && code <= 0x03CB && code != 0x03C2) return code - 0x20;  // Greek
    // Final sigma maps to the same capital as the ordinary sigma 0x3C3, so both spellings give one
    // key.
    if (code == 0x03C2) return 0x03A3;                                           // final sigma
    if (code == 0x03AC) return 0x0386;  // Greek letters with tonos
    // 0x3AD to 0x3AF map to 0x388 to 0x38A. Two lines below, 0x3CD and 0x3CE map to 0x38E and
    // 0x38F.
    if (code >= 0x03AD && code <= 0x03AF) return code - 0x25;
    if (code == 0x03CC) return 0x038C;
    if (code == 0x03CD || code == 0x03CE) return code - 0x3F;
    if (code >= 0x0430 && code <= 0x044F) return code - 0x20;  // Cyrillic
    // 0x450 to 0x45F map to 0x400 to 0x40F.
    if (code >= 0x0450 && code <= 0x045F) return code - 0x50;
    const bool evenPairs = (code >= 0x0460 && code <= 0x0481) ||
                           (code >= 0x048A && code <= 0x04BF) || (code >= 0x04D0 && code <= 0x04FF);
    // In these spans each capital is even, and its lower partner is the next odd code point.
    if (evenPairs && code % 2 == 1) return code - 1;
    if (code >= 0x04C1 && code <= 0x04CE && code % 2 == 0) return code - 1;
    if (code == 0x04CF) return 0x04C0;
    return code;
}

}  // namespace

std::string CaseBlindKey(std::string_view name) {
    std::string key;
    key.reserve(name.size());
    for (std::size_t pos = 0; pos < name.size();) {
        const std::size_t length = MultiByteSequenceAt(name, pos);
        if (length == 0) {
            const char c = name[pos++];
            // Bytes above 127 fall outside 'a' to 'z' whether char is signed or not, so they pass
            // unchanged.
            key += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c;
            continue;
        }
        Encode(Upper(Decode(name.substr(pos, length))), key);
        pos += length;
    }
    return key;
}

}  // namespace zarvik3
