#pragma once

#include <string>
#include <string_view>

namespace zarvik3 {

// The name as a volume that ignores case sees it: each letter of the Latin, Greek and
// Cyrillic alphabets in its upper case, as the upcase tables of FAT, exFAT and NTFS map it;
// every other character, and bytes that are not UTF-8, stay as they are. Two names with the
// same key are one name there.
std::string CaseBlindKey(std::string_view name);

}  // namespace zarvik3
