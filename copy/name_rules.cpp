/*
 * Checks one name against the rules that a volume's traits switch on. With windowsNames, it
 * refuses control bytes, the characters listed below and a closing dot or blank. With deviceNames,
 * it refuses a stem that names a device. The first rule broken gives the refusal text.
 */
#include "copy/name_rules.h"

#include <array>

#include "text/case_fold.h"

namespace zarvik3 {
namespace {

constexpr std::string_view kRefused = "name not allowed on this volume: ";

std::string Shown(char c) {
    // Bytes from 0x20 up, including those of multibyte characters, show quoted as they are; lower
    // ones show as two lowercase hex digits, so 0x09 becomes control character \x09.
    if (static_cast<unsigned char>(c) >= 0x20) return std::string("'") + c + "'";
    constexpr const char* kDigits = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    return std::string("control character \\x") + kDigits[byte >> 4] + kDigits[byte & 0x0F];
}

bool IsDeviceName(std::string_view name) {
    // The stem is the text before the first dot, or the whole name when there is none, so
    // nul.tar.gz is judged by nul alone.
    const std::string stem = CaseBlindKey(name.substr(0, name.find('.')));
    constexpr std::array<std::string_view, 4> kPlain{"CON", "PRN", "AUX", "NUL"};
    for (const std::string_view device : kPlain) {
        if (stem == device) return true;
    }
    // This covers COM1 to COM9 and LPT1 to LPT9; COM0 and COM10 pass.
    return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) &&
           stem[3] >= '1' && stem[3] <= '9';
}

}  // namespace

std::optional<std::string> NameRefusal(std::string_view name, const VolumeTraits& volume) {
    if (volume.windowsNames) {
        for (const char c : name) {
            if (static_cast<unsigned char>(c) < 0x20 ||
                std::string_view("\"*:<>?|").find(c) != std::string_view::npos) {
                return std::string(kRefused) + Shown(c);
            }
        }
        if (!name.empty() && (name.back() == '.' || name.back() == ' ')) {
            return std::string(kRefused) + "it ends in " +
                   (name.back() == '.' ? "a dot" : "a blank");
        }
    }
    if (volume.deviceNames && IsDeviceName(name)) {
        return std::string(kRefused) + std::string(name.substr(0, name.find('.'))) +
               " names a device";
    }
    return std::nullopt;
}

}  // namespace zarvik3
