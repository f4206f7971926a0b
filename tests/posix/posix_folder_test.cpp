/*
 * Tests folder making and folder comparison in the POSIX layer. ForceDirectories gives new folders
 * the permission bits of their model folders, and CreateDirectory failures carry the system's
 * strerror text. SameFolder, FolderInside and IdentityOf compare the folders themselves rather
 * than path text, through symlinks and bind mounts.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "support/temp_drive.h"

namespace zarvik3::test {
namespace {

TEST(PosixFolders, NewFoldersAreNoMoreOpenThanTheirModels) {
    TempDrive drive;
    drive.tree.MakeFolder("src/a/b");
    ASSERT_EQ(chmod(drive.tree.Path("src/a").c_str(), 0750), 0);
    ASSERT_EQ(chmod(drive.tree.Path("src/a/b").c_str(), 0700), 0);
    // Each level made inside the copied tree takes the bits of its model at the same depth (b from
    // src/a/b, a from src/a); top lies above the model tree.
    ASSERT_TRUE(ForceDirectories(drive.fs, "D:\\top\\a\\b", "D:\\src\\a\\b", 1).ok);
    const auto bits = [&](const char* path) {
        struct stat status {};
        stat(drive.tree.Path(path).c_str(), &status);
        return status.st_mode & 07777;
    };
    EXPECT_EQ(bits("top/a/b"), 0700u);
    EXPECT_EQ(bits("top/a"), 0750u);
    EXPECT_EQ(bits("top"), 0700u);  // above the copied tree: the user's own
}

TEST(PosixFolders, FailuresTellTheSystemsReasonAndLinksAreSeenThrough) {
    TempDrive drive;
    drive.tree.MakeFolder("a");
    EXPECT_EQ(drive.fs.CreateDirectory("D:\\a", "").reason, "File exists");
    EXPECT_EQ(drive.fs.CreateDirectory("D:\\missing\\deeper", "").reason,
              "No such file or directory");
    ASSERT_EQ(symlink("a", drive.tree.Path("link").c_str()), 0);
    EXPECT_TRUE(drive.fs.SameFolder("D:\\a", "D:\\link"));
    // "D:\\" and "D:" both name the drive's root.
    EXPECT_TRUE(drive.fs.SameFolder("D:\\", "D:"));
    // An unmapped letter gives false rather than an error.
    EXPECT_FALSE(drive.fs.FileExists("Q:\\a"));
}

// The folders themselves are compared, so a link or a bind mount that leads inside another
// folder is seen for what it is; a folder is not inside itself.
TEST(PosixFolders, FolderInsideSeesThroughLinksAndBindMounts) {
    TempDrive drive;
    drive.tree.MakeFolder("top/sub/deeper");
    drive.tree.MakeFolder("elsewhere");
    EXPECT_TRUE(drive.fs.FolderInside("D:\\top\\sub\\deeper", "D:\\top"));
    EXPECT_FALSE(drive.fs.FolderInside("D:\\top", "D:\\top\\sub"));
    EXPECT_FALSE(drive.fs.FolderInside("D:\\top", "D:\\top"));
    EXPECT_FALSE(drive.fs.FolderInside("D:\\elsewhere", "D:\\top"));
    ASSERT_EQ(symlink(drive.tree.Path("top/sub").c_str(), drive.tree.Path("link").c_str()), 0);
    EXPECT_TRUE(drive.fs.FolderInside("D:\\link", "D:\\top"));
    EXPECT_TRUE(drive.fs.FolderInside("D:\\link\\deeper", "D:\\top"));
    EXPECT_EQ(drive.fs.IdentityOf("D:\\link"), drive.fs.IdentityOf("D:\\top\\sub"));
    drive.tree.MakeFolder("bound");
    // The bind mount makes bound the same folder as top; without the right to mount, the test is
    // skipped.
    if (mount(drive.tree.Path("top").c_str(), drive.tree.Path("bound").c_str(), nullptr, MS_BIND,
              nullptr) != 0) {
        GTEST_SKIP() << "a bind mount needs root";
    }
    // Both ways round: sub is inside bound because bound is top, and bound\sub is inside top.
    const bool inside = drive.fs.FolderInside("D:\\top\\sub", "D:\\bound");
    const bool backwards = drive.fs.FolderInside("D:\\bound\\sub", "D:\\top");
    // The answers are taken first and the mount undone before they are checked, so no mount is
    // left inside the temporary drive.
    umount(drive.tree.Path("bound").c_str());
    EXPECT_TRUE(inside);
    EXPECT_TRUE(backwards);
}

}  // namespace
}  // namespace zarvik3::test
