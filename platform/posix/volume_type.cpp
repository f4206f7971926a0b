/*
 * Classifies a volume as a drive type (RAM disk, remote, CD-ROM, removable or fixed) and reads a
 * block device's boot sector to tell FAT from exFAT. DriveTypeOfFolder tries the statfs magic
 * number first, then the mount table's file system name, then the sysfs removable flag, and last
 * whether the folder lies under a desktop media folder. Each test runs only when the ones before
 * it left the type unknown, and a folder that passes none counts as fixed.
 */
#include "platform/posix/volume_type.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/drives.h"
#include "platform/posix/mount_table.h"
#include "platform/posix/unique_fd.h"

namespace zarvik3 {

namespace {

// Names match exactly, so a FUSE type must be written whole, as with "fuse.sshfs"; any name not
// listed gives kDriveUnknown.
constexpr std::array<std::pair<std::string_view, int>, 11> kTypeByName{{
    {"tmpfs", kDriveRamDisk},
    {"ramfs", kDriveRamDisk},
    {"nfs", kDriveRemote},
    {"nfs4", kDriveRemote},
    {"cifs", kDriveRemote},
    {"smb3", kDriveRemote},
    {"smbfs", kDriveRemote},
    {"fuse.sshfs", kDriveRemote},
    {"9p", kDriveRemote},
    {"iso9660", kDriveCdRom},
    {"udf", kDriveCdRom},
}};

// The kernel's magic numbers (linux/magic.h) of the same file systems.
constexpr std::array<std::pair<std::uint32_t, int>, 11> kTypeByMagic{{
    {0x01021994, kDriveRamDisk},  // tmpfs
    {0x858458f6, kDriveRamDisk},  // ramfs
    {0x6969, kDriveRemote},       // nfs
    {0x517B, kDriveRemote},       // smbfs
    {0xFF534D42, kDriveRemote},   // cifs
    {0xFE534D42, kDriveRemote},   // smb2/3
    {0x01021997, kDriveRemote},   // 9p
    {0x00C36400, kDriveRemote},   // ceph
    {0x5346414F, kDriveRemote},   // AFS
    {0x9660, kDriveCdRom},        // iso9660
    {0x15013346, kDriveCdRom},    // udf
}};

// True only when the file opens and its first character is '1'; a missing or empty file reads as
// false.
bool ReadsOne(const std::string& path) {
    std::ifstream file(path);
    char first = 0;
    return file.get(first) && first == '1';
}

// The error is swallowed, so a path that does not exist or cannot be resolved gives an empty
// string.
std::string CanonicalFolder(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::canonical(path, ignored).string();
}

}  // namespace

int DriveTypeOfFileSystemName(std::string_view type) {
    for (const auto& [name, driveType] : kTypeByName) {
        if (type == name) return driveType;
    }
    return kDriveUnknown;
}

int DriveTypeOfFileSystemMagic(std::uint32_t magic) {
    for (const auto& [number, driveType] : kTypeByMagic) {
        if (magic == number) return driveType;
    }
    return kDriveUnknown;
}

bool IsMediaFolder(std::string_view nativePath) {
    return PathIsWithin(nativePath, "/media") || PathIsWithin(nativePath, "/run/media");
}

// sysfs lists each block device under its major:minor numbers; a partition's node sits inside its
// disk's node, so cutting the last path component reaches the disk, whose "removable" file holds
// the flag.
bool IsRemovableBlockDevice(dev_t device) {
    const std::string node = CanonicalFolder("/sys/dev/block/" + std::to_string(major(device)) +
                                             ":" + std::to_string(minor(device)));
    if (node.empty()) return false;
    std::error_code ignored;
    const bool partition = std::filesystem::exists(node + "/partition", ignored);
    const std::string disk = partition ? node.substr(0, node.rfind('/')) : node;
    return ReadsOne(disk + "/removable");
}

namespace {

// The first bytes of the volume's boot sector; empty when they cannot be read.
std::string BootSector(dev_t device) {
    std::ifstream uevent("/sys/dev/block/" + std::to_string(major(device)) + ":" +
                         std::to_string(minor(device)) + "/uevent");
    std::string line;
    // The loop stops at the DEVNAME= line or at the end of the file; the check after it tells
    // which.
    while (std::getline(uevent, line) && !line.starts_with("DEVNAME=")) {
    }
    if (!line.starts_with("DEVNAME=")) return {};
    // substr(8) drops "DEVNAME=", leaving the node's name under /dev.
    const UniqueFd fd(open(("/dev/" + line.substr(8)).c_str(), O_RDONLY | O_CLOEXEC));
    // 90 bytes reach past the last offset compared, the FAT32 name at bytes 82 to 86.
    char boot[90] = {};
    // A failed open or a short read gives an empty string, so an unreadable device counts as
    // holding neither FAT nor exFAT.
    if (!fd.Valid() || pread(fd.Get(), boot, sizeof boot, 0) != sizeof boot) return {};
    return std::string(boot, sizeof boot);
}

}  // namespace

bool HoldsExfat(dev_t device) {
    const std::string boot = BootSector(device);
    // The emptiness check comes first because compare at offset 3 would throw on an empty string.
    return !boot.empty() && boot.compare(3, 8, "EXFAT   ") == 0;
}

bool HoldsFatOrExfat(dev_t device) {
    const std::string boot = BootSector(device);
    if (boot.empty()) return false;
    // FAT12 and FAT16 name their kind at byte 54, FAT32 at byte 82.
    return boot.compare(3, 8, "EXFAT   ") == 0 || boot.compare(54, 3, "FAT") == 0 ||
           boot.compare(82, 5, "FAT32") == 0;
}

int DriveTypeOfFolder(const std::string& nativeRoot) {
    struct statfs volume;
    if (statfs(nativeRoot.c_str(), &volume) == 0) {
        const int byMagic = DriveTypeOfFileSystemMagic(static_cast<std::uint32_t>(volume.f_type));
        if (byMagic != kDriveUnknown) return byMagic;
    }
    if (const auto mount = MountHolding(ReadMountTable(), nativeRoot)) {
        const int byName = DriveTypeOfFileSystemName(mount->fileSystemType);
        if (byName != kDriveUnknown) return byName;
    }
    struct stat status;
    // Only a device sysfs marks as removable passes here; a failed stat skips the test.
    if (stat(nativeRoot.c_str(), &status) == 0 && IsRemovableBlockDevice(status.st_dev)) {
        return kDriveRemovable;
    }
    // A folder under /media or /run/media that reached this point still counts as removable.
    return IsMediaFolder(nativeRoot) ? kDriveRemovable : kDriveFixed;
}

}  // namespace zarvik3
