#pragma once

#include <sys/types.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "platform/file_system.h"

namespace zarvik3 {

// The last-write times a volume keeps, in UTC seconds.
struct KeptTimes {
    std::int64_t oldest = std::numeric_limits<std::int64_t>::min();
    std::int64_t newest = std::numeric_limits<std::int64_t>::max();
};

// FAT and exFAT keep kFatOldestTime to kFatNewestTime: a time outside is stored, and
// compared, as the nearer end.
KeptTimes KeptTimesOfVolume(int fd, dev_t device);

// Whether the volume holding the open folder takes names that differ only in case for one,
// as its own names answer: a name of the folder (or of a folder above it on the same
// volume, native path given) looked up with its case changed. Empty when no name tells.
std::optional<bool> IgnoresCaseByNames(int folder, const std::string& nativePath, dev_t device);

// The same, asked with a file of the program's own made in the folder for a moment.
std::optional<bool> IgnoresCaseByProbe(int folder);

// FAT, exFAT and SMB shares refuse the names Windows refuses.
bool TakesWindowsNamesOnly(int fd, dev_t device);

// What the kind of volume suggests where nothing on it answers: FAT, exFAT and SMB shares
// ignore case.
bool IgnoresCaseByKind(int fd, dev_t device);

}  // namespace zarvik3
