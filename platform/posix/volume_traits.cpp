#include "platform/posix/volume_traits.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <unordered_set>
#include <vector>

#include "platform/part_file_name.h"
#include "platform/posix/part_file_writer.h"
#include "platform/posix/unique_fd.h"
#include "platform/posix/volume_type.h"

namespace zarvik3 {
namespace {

constexpr std::uint32_t kFuseMagic = 0x65735546;
constexpr std::uint32_t kMsdosMagic = 0x4d44;
constexpr std::uint32_t kExfatMagic = 0x2011BAB0;
// Names read from a folder to find one that answers; a folder holds far fewer mostly.
constexpr std::size_t kNamesRead = 4096;

std::optional<std::uint32_t> MagicOf(int fd) {
    struct statfs volume {};
    if (fstatfs(fd, &volume) != 0) return std::nullopt;
    return static_cast<std::uint32_t>(volume.f_type);
}

bool IsFatLike(int fd, dev_t device) {
    const auto magic = MagicOf(fd);
    if (!magic) return false;
    if (*magic == kMsdosMagic || *magic == kExfatMagic) return true;
    return *magic == kFuseMagic && HoldsFatOrExfat(device);
}

bool HasLetter(const std::string& name) {
    for (const char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    }
    return false;
}

std::string SwappedCase(std::string name) {
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return name;
}

// The names of a folder, up to kNamesRead; complete: all of them were read.
std::vector<std::string> NamesOf(int folder, bool& complete) {
    std::vector<std::string> names;
    complete = false;
    const int copy = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0) return names;
    DIR* dir = fdopendir(copy);
    if (dir == nullptr) {
        close(copy);
        return names;
    }
    const dirent* record = nullptr;
    while (names.size() < kNamesRead && (record = readdir(dir)) != nullptr) {
        const std::string name = record->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    complete = record == nullptr;
    closedir(dir);
    return names;
}

// Whether the folder finds name under its other spelling as the same entry; empty when it
// cannot tell. listed: the folder's names; complete: all of them.
std::optional<bool> FindsOtherSpelling(int folder, const std::string& name,
                                       const std::unordered_set<std::string>& listed,
                                       bool complete) {
    const std::string other = SwappedCase(name);
    if (listed.contains(other)) return false;  // both spellings stand side by side
    struct stat found {};
    if (fstatat(folder, other.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? std::optional<bool>(false) : std::nullopt;
    }
    if (complete) return true;  // not listed, yet found: the same entry
    struct stat own {};
    if (fstatat(folder, name.c_str(), &own, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    if (own.st_ino == found.st_ino) return true;
    return std::nullopt;
}

std::optional<bool> AskFolder(int folder, const std::string* only) {
    bool complete = false;
    const std::vector<std::string> names = NamesOf(folder, complete);
    const std::unordered_set<std::string> listed(names.begin(), names.end());
    if (only != nullptr) {
        if (!HasLetter(*only) || (!listed.contains(*only) && !complete)) return std::nullopt;
        return FindsOtherSpelling(folder, *only, listed, complete);
    }
    for (const std::string& name : names) {
        if (!HasLetter(name)) continue;
        if (const auto answer = FindsOtherSpelling(folder, name, listed, complete)) return answer;
    }
    return std::nullopt;
}

}  // namespace

KeptTimes KeptTimesOfVolume(int fd, dev_t device) {
    if (!IsFatLike(fd, device)) return {};
    return {kFatOldestTime, kFatNewestTime};
}

std::optional<bool> IgnoresCaseByNames(int folder, const std::string& nativePath, dev_t device) {
    if (const auto answer = AskFolder(folder, nullptr)) return answer;
    // Each folder above is a name of its parent, as long as the parent is on this volume.
    std::string path = nativePath;
    while (path.size() > 1) {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos) return std::nullopt;
        const std::string name = path.substr(slash + 1);
        path = slash == 0 ? "/" : path.substr(0, slash);
        const UniqueFd parent(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat status {};
        if (!parent.Valid() || fstat(parent.Get(), &status) != 0 || status.st_dev != device) {
            return std::nullopt;
        }
        if (const auto answer = AskFolder(parent.Get(), &name)) return answer;
    }
    return std::nullopt;
}

std::optional<bool> IgnoresCaseByProbe(int folder) {
    std::random_device seed;
    // A name of the temporary files' form, so a crash right here leaves a leftover that the
    // next run's sweep takes away.
    const std::string name = PartFileName("case-probe", WriterRandom(seed()));
    const UniqueFd made(
        openat(folder, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!made.Valid()) return std::nullopt;
    struct stat found {};
    const bool same = fstatat(folder, SwappedCase(name).c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0;
    unlinkat(folder, name.c_str(), 0);
    return same;
}

bool TakesWindowsNamesOnly(int fd, dev_t device) {
    const auto magic = MagicOf(fd);
    constexpr std::uint32_t kCifs = 0xFF534D42;
    constexpr std::uint32_t kSmb2 = 0xFE534D42;
    constexpr std::uint32_t kSmb = 0x517B;
    if (magic && (*magic == kCifs || *magic == kSmb2 || *magic == kSmb)) return true;
    return IsFatLike(fd, device);
}

bool IgnoresCaseByKind(int fd, dev_t device) {
    return TakesWindowsNamesOnly(fd, device);
}

}  // namespace zarvik3
