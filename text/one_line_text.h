#pragma once

#include <string>
#include <string_view>

namespace zarvik3 {

// The text with every control character written out, so that a name holding a line break
// or a tab still shows as one line: "\n", "\r" and "\t" for those three, "\xHH" (two
// lower-case hex digits) for the others, bytes 0x01 to 0x1F and 0x7F. Everything else is
// kept as it is.
std::string OnOneLine(std::string_view text);

}  // namespace zarvik3
