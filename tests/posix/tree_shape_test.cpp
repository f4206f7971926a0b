/*
 * Tests the shape of the tree a copy walk makes on a POSIX volume: folders are made only where a
 * file lands, hidden folders are skipped and hidden files copied, and the mask picks files, not
 * folders. A destination inside the source is left out, and links to folders are followed once and
 * never in a circle. Most tests call CopyFixture's Walk from src into dst and inspect view.lines,
 * view.failed and the volume. DeepTree adds descriptor-based helpers so trees deeper than the
 * kernel's path limit can be made, read and removed. Other tests cover names holding a backslash
 * and a thousand-level walk that must leave no descriptor open.
 */
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/copy_fixture.h"

namespace zarvik3::test {
namespace {

class TreeShape : public CopyFixture {};

// The count includes the descriptor the iterator itself holds, which cancels out when two counts
// are compared.
std::size_t OpenDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// A deep path is taken one name at a time, as the kernel refuses it whole.
int OpenDown(const std::filesystem::path& root, const std::string& relative, bool create) {
    // Descends one name at a time with openat, closing each folder as the next opens. With create,
    // mkdirat's failure on an existing folder is ignored and the following openat decides. For
    // example "src/a" opens the root, then src, then a. Returns -1 if any step fails, and the
    // root's own descriptor if relative is empty.
    int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (std::size_t start = 0; fd >= 0 && start < relative.size();) {
        const std::size_t end = std::min(relative.find('/', start), relative.size());
        const std::string name = relative.substr(start, end - start);
        if (create) mkdirat(fd, name.c_str(), 0755);
        const int next = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        close(fd);
        fd = next;
        start = end + 1;
    }
    return fd;
}

// Removes what std::filesystem cannot reach by path.
void RemoveBelow(int parent, const char* name) {
    // O_NOFOLLOW makes a link fail to open as a folder, so it is unlinked as a name and removal
    // never goes through a link into its target.
    const int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        unlinkat(parent, name, 0);
        return;
    }
    // fdopendir takes over fd, and closedir closes it.
    DIR* dir = fdopendir(fd);
    while (const dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
            RemoveBelow(fd, entry->d_name);
        }
    }
    closedir(dir);
    // The folder is removed only once everything below it has been.
    unlinkat(parent, name, AT_REMOVEDIR);
}

class DeepTree : public CopyFixture {
  protected:
    ~DeepTree() override {
        // NativePath("") is the volume's root, from which src and dst are removed by descriptor.
        const int root = open(volume.NativePath("").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        RemoveBelow(root, "src");
        RemoveBelow(root, "dst");
        close(root);
    }
    void MakeDeepFile(const std::string& folder, const char* name, const std::string& content) {
        const int fd = OpenDown(volume.NativePath(""), folder, true);
        ASSERT_GE(fd, 0);
        const int file = openat(fd, name, O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_EQ(write(file, content.data(), content.size()),
                  static_cast<ssize_t>(content.size()));
        close(file);
        close(fd);
    }
    std::string ReadDeepFile(const std::string& folder, const char* name) {
        const int fd = OpenDown(volume.NativePath(""), folder, false);
        const int file = fd < 0 ? -1 : openat(fd, name, O_RDONLY | O_CLOEXEC);
        // At most 64 bytes are read, enough for the short contents these tests write; any failed
        // step gives "(missing)".
        char buffer[64] = {};
        const ssize_t got = file < 0 ? -1 : read(file, buffer, sizeof buffer);
        if (file >= 0) close(file);
        if (fd >= 0) close(fd);
        return got < 0 ? "(missing)" : std::string(buffer, static_cast<std::size_t>(got));
    }
};

TEST_F(TreeShape, EmptySourceFoldersCreateNothing) {
    volume.MakeFolder("src/empty/deeper");
    volume.MakeFolder("src/also-empty");
    Walk();
    EXPECT_TRUE(view.lines.empty());
    EXPECT_FALSE(volume.Exists("dst"));
}

TEST_F(TreeShape, FoldersAreMadeOnlyWhereAFileGoes) {
    volume.MakeFolder("src/empty");
    volume.Write("src/a/b/c/file.txt", "x");
    Walk();
    EXPECT_TRUE(volume.Exists("dst/a/b/c/file.txt"));
    EXPECT_FALSE(volume.Exists("dst/empty"));
}

TEST_F(TreeShape, HiddenFolderSkippedHiddenFileCopied) {
    volume.Write("src/.cache/inner.txt", "x");
    volume.Write("src/.profile", "x");
    Walk();
    EXPECT_TRUE(volume.Exists("dst/.profile"));
    EXPECT_FALSE(volume.Exists("dst/.cache"));
    EXPECT_EQ(view.lines.size(), 1u);
}

TEST_F(TreeShape, WithoutSubfoldersOnlyTheRootIsCopied) {
    volume.Write("src/top.txt", "x");
    volume.Write("src/sub/below.txt", "x");
    request.includeSubfolders = false;
    Walk();
    EXPECT_TRUE(volume.Exists("dst/top.txt"));
    EXPECT_FALSE(volume.Exists("dst/sub"));
}

TEST_F(TreeShape, MaskSelectsFilesNotFolders) {
    volume.Write("src/a.TXT", "x");
    volume.Write("src/b.doc", "x");
    volume.Write("src/docs/c.txt", "x");
    request.mask = "*.txt";
    Walk();
    EXPECT_TRUE(volume.Exists("dst/a.TXT"));  // matching ignores case
    EXPECT_FALSE(volume.Exists("dst/b.doc"));
    EXPECT_TRUE(volume.Exists("dst/docs/c.txt"));  // "docs" does not match, yet is walked
}

TEST_F(TreeShape, EmptyMaskCopiesNothingButStillWalks) {
    volume.Write("src/a.txt", "x");
    volume.Write("src/sub/b.txt", "x");
    request.mask = "";
    const int before = view.pumps;
    Walk();
    EXPECT_TRUE(view.lines.empty());
    EXPECT_FALSE(volume.Exists("dst"));
    // The pump count rising shows the walk still visited the subfolder though the empty mask
    // matched nothing.
    EXPECT_GT(view.pumps, before);  // the subfolder pass still ran
}

TEST_F(TreeShape, MissingSourceRootEndsQuietly) {
    request.from = "D:\\nowhere\\";
    Walk();
    EXPECT_TRUE(view.lines.empty());
    EXPECT_FALSE(volume.Exists("dst"));
}

TEST_F(TreeShape, DestinationInsideTheSourceIsNotWalked) {
    volume.Write("src/a.txt", "x");
    volume.Write("src/sub/b.txt", "x");
    view.to = "D:\\src\\backup";
    Walk();
    EXPECT_TRUE(volume.Exists("src/backup/a.txt"));
    EXPECT_TRUE(volume.Exists("src/backup/sub/b.txt"));
    // The backup folder is never walked as part of the source, so it is not copied into itself.
    EXPECT_FALSE(volume.Exists("src/backup/backup"));
    EXPECT_EQ(view.lines.size(), 2u);
    view.ClearList();
    // The second run finds every file up to date, so nothing is listed.
    Walk();  // a second run finds it all in place, and still does not copy the backup
    EXPECT_TRUE(view.lines.empty());
}

// A link to a folder is followed as the folder it names, but never back into the tree, into a
// cycle, or a second time into a folder another link led to; the run counts those it passed.
TEST_F(TreeShape, LinksToFoldersAreFollowedOnceAndNeverInCircles) {
    namespace files = std::filesystem;
    volume.Write("src/real/a.txt", "a");
    volume.Write("outside/o.txt", "o");
    volume.Write("outside/deeper/d.txt", "d");
    const files::path src = volume.NativePath("src");
    files::create_directory_symlink(volume.NativePath("outside"), src / "out");
    files::create_directory_symlink(volume.NativePath("outside"), src / "out2");
    files::create_directory_symlink(src / "real", src / "inside");
    files::create_directory_symlink(src, src / "real" / "back");
    files::create_directory_symlink(volume.NativePath("outside"),
                                    volume.NativePath("outside/loop"));
    // TreeCopy is driven directly instead of through Walk so that UnfollowedLinks can be read
    // after Flush.
    RunLog log(view);
    TreeCopy copy(fs, log, locale);
    copy.FileSearch(request.from, request.mask, true);
    copy.Flush();
    EXPECT_EQ(view.failed, 0u);
    EXPECT_EQ(volume.Read("dst/real/a.txt"), "a");
    const bool first = volume.Exists("dst/out/o.txt");
    // Which of out and out2 is followed is left open; exactly one must be.
    EXPECT_NE(first, volume.Exists("dst/out2/o.txt"));  // one of the two links, not both
    EXPECT_TRUE(volume.Exists(first ? "dst/out/deeper/d.txt" : "dst/out2/deeper/d.txt"));
    EXPECT_FALSE(volume.Exists("dst/inside"));
    EXPECT_FALSE(volume.Exists("dst/real/back"));
    EXPECT_FALSE(volume.Exists(first ? "dst/out/loop" : "dst/out2/loop"));
    EXPECT_EQ(copy.UnfollowedLinks(), 4u);  // out2 or out, inside, back and loop
}

TEST_F(TreeShape, BackslashInANameIsReportedNotCopied) {
    // Past the scratch volume, which takes a backslash for a separator.
    std::ofstream(volume.NativePath("src") / "a\\b.txt") << "x";
    std::filesystem::create_directory(volume.NativePath("src") / "odd\\dir");
    std::ofstream(volume.NativePath("src") / "odd\\dir" / "inner.txt") << "x";
    volume.Write("src/a/b.txt", "real", 1600000000);
    // Lines show paths in native form, so they can be compared with the native dst path below.
    view.shownPath = [&](const std::string& path) {
        return volume.DriveInfo().ToNativePath(path).value().Text();
    };
    Walk();
    // Two failures: the file a\b.txt and the folder odd\dir, whose inner.txt is never reached.
    EXPECT_EQ(view.failed, 2u);
    EXPECT_EQ(volume.Read("dst/a/b.txt"), "real");  // not overwritten through the odd name
    EXPECT_FALSE(volume.Exists("dst/odd"));
    // Three lines: the two failures and the copy of a/b.txt.
    ASSERT_EQ(view.lines.size(), 3u);
    int noted = 0;
    for (const std::string& line : view.lines) {
        noted += line.ends_with("   FAILED: name holds a backslash") ? 1 : 0;
    }
    EXPECT_EQ(noted, 2);
    // Named as they are, after their folder in the system's form.
    const std::string dst = volume.NativePath("dst").string();
    const std::vector<std::string> paths = view.Paths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), dst + "/a\\b.txt"), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), dst + "/odd\\dir"), paths.end());
}

TEST_F(TreeShape, ThousandLevelsDeep) {
    std::string relative = "src";
    for (int level = 0; level < 1000; ++level) relative += "/d";
    volume.Write(relative + "/leaf.txt", "bottom");
    // Counted before the walk so any descriptor the walk leaves open shows as a difference.
    const std::size_t openBefore = OpenDescriptors();
    Walk();
    ASSERT_TRUE(fs.Flush().ok);  // which lets go of the volume it held for the sync
    EXPECT_EQ(OpenDescriptors(), openBefore);
    ASSERT_EQ(view.lines.size(), 1u);
    // On failure, prints the last 80 bytes of the line, where its reason is.
    EXPECT_EQ(view.failed, 0u) << view.lines[0].substr(view.lines[0].size() - 80);
    std::string copied = "dst";
    for (int level = 0; level < 1000; ++level) copied += "/d";
    EXPECT_EQ(volume.Read(copied + "/leaf.txt"), "bottom");
}

TEST_F(DeepTree, LongerThanThePathLimitIsCopiedWhole) {
    // 20 levels of 250-byte names: about 5,000 bytes below the drive's root.
    const std::string name(250, 'n');
    std::string relative = "src";
    // Each level adds 251 bytes, so the path runs well past the kernel's 4096-byte path limit and
    // can only be reached one name at a time.
    for (int level = 0; level < 20; ++level) relative += "/" + name;
    MakeDeepFile(relative, "deep.txt", "bottom");
    Walk();
    EXPECT_EQ(view.failed, 0u);
    ASSERT_EQ(view.lines.size(), 1u);
    // substr(3) drops "src" and keeps the leading slash, so the copy is sought at the same depth
    // below dst.
    std::string copied = "dst" + relative.substr(3);
    EXPECT_EQ(ReadDeepFile(copied, "deep.txt"), "bottom");
    view.ClearList();
    Walk();  // and the copy is then found up to date
    EXPECT_TRUE(view.lines.empty());
}

}  // namespace
}  // namespace zarvik3::test
