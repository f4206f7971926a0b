/*
 * Tests how the POSIX file system layer turns directory listings into Windows-style entries: dot
 * names come out hidden, links to folders come out as folders marked as reparse points, and fifos,
 * link loops and dangling links come out as system files. Kernel mounts come out as system
 * folders. The fixture runs enumerations through drive.fs.FindFirst on a TempDrive reached as
 * letter D, gathers them into a map by name, and makes links inside the drive's folder. Other
 * tests check that failures carry the system's strerror text, that a read error in the middle of a
 * folder is told apart from its end, and that a thousand nested enumerations stay open under a
 * lowered descriptor limit.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_drive.h"

namespace zarvik3::test {
namespace {

// Passed as the filter wherever one listing must hold both files and folders, as the at() lookups
// on ".dotfile" and "link" below need.
constexpr std::uint32_t kEverything = 63;

// Links, special files, dot names and descriptors: how the POSIX layer maps what Windows
// does not have.
class PosixEnumeration : public ::testing::Test {
  protected:
    // Drains one enumeration into a map keyed by name, so entries come back in byte order of name.
    // A FindFirst that returns null gives an empty map, not a failure, so a test expecting an
    // entry fails at its at() lookup instead.
    std::map<std::string, DirEntry> List(const std::string& pattern, std::uint32_t filter,
                                         EntryDetail detail = EntryDetail::Full) {
        std::map<std::string, DirEntry> entries;
        auto enumeration = drive.fs.FindFirst(pattern, filter, detail);
        if (!enumeration) return entries;
        DirEntry entry;
        while (enumeration->Next(entry)) entries[entry.name] = entry;
        return entries;
    }
    // The target is stored as given: a relative one such as "folder" resolves against the link's
    // own folder, while drive.tree.Path(...) gives an absolute one. The ASSERT inside this void
    // helper ends only the helper, not the test.
    void Link(const std::string& target, const std::string& name) {
        ASSERT_EQ(symlink(target.c_str(), drive.tree.Path(name).c_str()), 0);
    }

    // Descriptors of this process open on the drive's folder, lowest first.
    std::vector<int> OpenFolderDescriptors() const {
        std::vector<int> found;
        // Each entry of /proc/self/fd is a link to what that descriptor has open; those whose
        // target equals the drive's root are folders held open on it. The error_code overload
        // keeps a descriptor that closes during the loop, such as the iterator's own, from
        // throwing.
        for (const auto& link : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            if (std::filesystem::read_symlink(link, error) == drive.tree.Root()) {
                found.push_back(std::stoi(link.path().filename().string()));
            }
        }
        // Sorting puts the highest number last, which ReadErrorIsNotTheEndOfAFolder takes as the
        // descriptor its new enumeration added.
        std::sort(found.begin(), found.end());
        return found;
    }

    TempDrive drive;
};

TEST_F(PosixEnumeration, DotNamesAreHiddenAndLinksToFoldersAreMarkedFolders) {
    drive.tree.Write(".dotfile", "");
    drive.tree.MakeFolder("folder");
    drive.tree.Write("linked/a.txt", "a");
    Link(drive.tree.Path("folder"), "linked/to-folder");
    Link("folder", "link");
    const auto entries = List("D:\\*", kEverything, EntryDetail::KindOnly);
    // Masking with kind shows that .dotfile is hidden only: not system and not a folder.
    const std::uint32_t kind = kAttrHidden | kAttrSystem | kAttrDirectory;
    EXPECT_EQ(entries.at(".dotfile").attributes & kind, kAttrHidden);
    EXPECT_EQ(entries.at("link").attributes & (kind | kAttrReparsePoint),
              kAttrDirectory | kAttrReparsePoint);
    // A link to a folder may be one, so the walk must not be told otherwise.
    auto enumeration = drive.fs.FindFirst("D:\\linked\\*.txt", kFilterFiles, EntryDetail::Full);
    DirEntry entry;
    // Left empty because MetNoFolder is read only once the enumeration has run to its end.
    while (enumeration->Next(entry)) {
    }
    EXPECT_FALSE(enumeration->MetNoFolder());
}

TEST_F(PosixEnumeration, SpecialEntriesAreSystemAndNeverFolders) {
    // Links to folders are folders marked as links, which the walk decides whether to follow.
    ASSERT_EQ(mkfifo(drive.tree.Path("fifo").c_str(), 0644), 0);
    drive.tree.MakeFolder("real");
    Link("real", "to-folder");
    // loop-a and loop-b point at each other, so neither resolves, and both must come out as system
    // files rather than folders.
    Link("loop-b", "loop-a");
    Link("loop-a", "loop-b");
    Link("missing", "dangling");
    for (const auto detail : {EntryDetail::Full, EntryDetail::KindOnly}) {
        // With either detail level the folder filter must give exactly two entries, so the fifo
        // and the broken links are never counted as folders.
        EXPECT_EQ(List("D:\\*", kFilterFolders, detail).size(), 2u);  // "real" and its link
    }
    const auto files = List("D:\\*", kFilterFiles);
    EXPECT_EQ(files.size(), 4u);  // fifo, loops and the dangling link, as system files
    for (const auto& [name, entry] : files) {
        EXPECT_EQ(entry.attributes & (kAttrSystem | kAttrDirectory), kAttrSystem) << name;
    }
    // Read-only is masked out, so the check is that no bit but folder and link mark is set on
    // to-folder.
    EXPECT_EQ(List("D:\\to-*", kEverything).at("to-folder").attributes & ~kAttrReadOnly,
              kAttrDirectory | kAttrReparsePoint);
}

TEST_F(PosixEnumeration, LinkToAFileCountsAsThatFile) {
    drive.tree.Write("target", "12345", 1600000000);
    Link("target", "alias");
    const auto entries = List("D:\\*", kFilterFiles);
    // Exactly archive: a link to a file carries no link, system or folder mark, and its size and
    // time are the target's.
    EXPECT_EQ(entries.at("alias").attributes, kAttrArchive);
    EXPECT_EQ(entries.at("alias").size, 5u);
    EXPECT_EQ(entries.at("alias").time, entries.at("target").time);
}

TEST_F(PosixEnumeration, NamesAndPatternsWindowsCannotHold) {
    drive.tree.Write("back\\slash", "");
    // Delivered as it is; the walk, not the enumeration, refuses it.
    EXPECT_EQ(List("D:\\back*", kFilterFiles).count("back\\slash"), 1u);
    // The "unset" start shows the call writes failure: for both patterns it returns null and
    // leaves failure empty, which means nothing to list rather than an error.
    for (const char* pattern : {"Q:\\*", "*.*"}) {  // an unmapped letter, no drive at all
        std::string failure = "unset";
        EXPECT_EQ(drive.fs.FindFirst(pattern, kFilterFiles, EntryDetail::Full, failure), nullptr);
        EXPECT_EQ(failure, "") << pattern;
    }
}

TEST_F(PosixEnumeration, FailuresTellTheSystemsReason) {
    std::string failure;
    // One 300-byte name is refused by the system with ENAMETOOLONG, whose strerror text must reach
    // failure unchanged.
    drive.fs.FindFirst("D:\\" + std::string(300, 'n') + "\\*", kFilterFiles, EntryDetail::Full,
                       failure);
    EXPECT_EQ(failure, std::strerror(ENAMETOOLONG));
    if (geteuid() == 0) GTEST_SKIP() << "root ignores permission bits";
    drive.tree.Write("closed/a.txt", "");
    ASSERT_EQ(chmod(drive.tree.Path("closed").c_str(), 0), 0);
    drive.fs.FindFirst("D:\\closed\\*", kFilterFiles, EntryDetail::Full, failure);
    EXPECT_EQ(failure, std::strerror(EACCES));
    // Mode 0700 gives the owner back the rights without which the folder's contents could not be
    // listed or removed.
    chmod(drive.tree.Path("closed").c_str(), 0700);
}

// The descriptor of the open folder is swapped for one that cannot be read as a folder,
// so the next batch of entries fails as a failing disk would.
TEST_F(PosixEnumeration, ReadErrorIsNotTheEndOfAFolder) {
    // A thousand long names make the listing large enough that entries are still unread after
    // FindFirst, as EXPECT_LT below requires.
    for (int i = 0; i < 1000; ++i) drive.tree.Write(std::to_string(i) + std::string(120, 'f'), "");
    const std::size_t before = OpenFolderDescriptors().size();
    auto enumeration = drive.fs.FindFirst("D:\\*", kFilterFiles, EntryDetail::KindOnly);
    ASSERT_NE(enumeration, nullptr);
    const std::vector<int> open = OpenFolderDescriptors();
    // Exactly one more descriptor on the root shows the enumeration keeps its folder open between
    // calls.
    ASSERT_EQ(open.size(), before + 1);
    const int notAFolder = ::open("/dev/null", O_RDONLY);
    // dup2 puts /dev/null behind the same descriptor number, so the enumeration's next read of
    // entries fails with ENOTDIR.
    ASSERT_EQ(dup2(notAFolder, open.back()), open.back());
    close(notAFolder);
    DirEntry entry;
    int delivered = 0;
    while (enumeration->Next(entry)) ++delivered;
    EXPECT_LT(delivered, 1000);
    EXPECT_EQ(enumeration->ReadError(), std::strerror(ENOTDIR));
    EXPECT_FALSE(enumeration->MetNoFolder());
}

// The file system type mounted at the top-level folder name, from the mount table.
std::string MountedType(const std::string& name) {
    // Each mount line holds device, mount point and type, then the rest, which getline consumes.
    // The last line at the point wins, and an empty string means nothing is mounted there.
    std::ifstream mounts("/proc/self/mounts");
    std::string device, point, type, rest, found;
    while (mounts >> device >> point >> type && std::getline(mounts, rest)) {
        if (point == "/" + name) found = type;
    }
    return found;
}

TEST_F(PosixEnumeration, KernelFileSystemsAreSystemFolders) {
    int checked = 0;
    for (const auto& [name, type] : std::map<std::string, std::string>{
             {"proc", "proc"}, {"sys", "sysfs"}, {"dev", "devtmpfs"}}) {
        // Only names where the expected kernel file system is really mounted are checked; if none
        // is, the test is skipped.
        if (MountedType(name) != type) continue;
        ++checked;
        // With C: naming the system root, the folders filter must leave the mount out while the
        // wider filter still lists it, marked both system and folder.
        EXPECT_EQ(List("C:\\" + name, kFilterFolders).count(name), 0u) << name;
        const auto attributes = List("C:\\" + name, kEverything).at(name).attributes;
        EXPECT_EQ(attributes & (kAttrSystem | kAttrDirectory), kAttrSystem | kAttrDirectory)
            << name;
    }
    if (checked == 0) GTEST_SKIP() << "no kernel file system is mounted at /proc, /sys or /dev";
}

TEST(PosixEnumerationDepth, ThousandOpenEnumerationsFitTheDescriptorLimit) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    if (saved.rlim_max < 1200) GTEST_SKIP() << "hard descriptor limit below 1200";
    rlimit low = saved;
    // At a soft limit of 256, a thousand enumerations can stay open at once only if they do not
    // each keep their own descriptor.
    low.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    TempDrive drive;
    std::string relative = "d";
    for (int level = 1; level < 1000; ++level) relative += "/d";
    drive.tree.MakeFolder(relative);
    std::vector<std::unique_ptr<DirEnumeration>> open;
    std::string folder = "D:";
    for (int level = 0; level < 1000; ++level) {
        open.push_back(drive.fs.FindFirst(folder + "\\*", kFilterFolders, EntryDetail::KindOnly));
        if (!open.back()) break;
        folder += "\\d";
    }
    const std::size_t opened = open.size() - (open.back() ? 0 : 1);
    // Every enumeration is closed first, then the saved limit is restored before the count is
    // checked, so later tests run under the original limit.
    open.clear();
    setrlimit(RLIMIT_NOFILE, &saved);
    EXPECT_EQ(opened, 1000u);
}

}  // namespace
}  // namespace zarvik3::test
