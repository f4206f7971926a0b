#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace zarvik3 {

// Why a volume refuses a name, as a FAILED reason ("name not allowed on this volume: ':'");
// empty when it takes the name. A copy tried anyway fails with a system text that sends the
// user looking for a missing file.
std::optional<std::string> NameRefusal(std::string_view name, const VolumeTraits& volume);

}  // namespace zarvik3
