// Copy runs through the window's behaviour, with the commands a user may choose meanwhile.
#include <stdexcept>

#include "support/faulty_file_system.h"
#include "window_fixture.h"

namespace zarvik3::test {
namespace {

using WindowRun = WindowTest;

TEST_F(WindowRun, CopiesTheTreeAndReportsTheSummary) {
    MakeSource(3);
    volume.Write("src/old.bak", "excluded");
    view.exclude = ".bak";
    FillFolders();
    Copy();
    ASSERT_EQ(view.lines.size(), 4u);
    EXPECT_TRUE(StartsWith(view.lines[3], volume.Path("dst\\sub\\deep.txt   "))) << view.lines[3];
    EXPECT_EQ(view.status, "4 files copied, in all  2 KB");
    EXPECT_TRUE(StartsWith(view.elapsed.value_or(""), "Time: 0:0"));
    EXPECT_EQ(view.from, volume.Path("src\\"));
    EXPECT_EQ(volume.Read("dst/sub/deep.txt"), std::string(2500, 'x'));
    EXPECT_FALSE(volume.Exists("dst/old.bak"));
    EXPECT_EQ(values.LastFromDir, volume.Path("src\\"));
    EXPECT_EQ(values.LastToDir, volume.Path("dst"));
    EXPECT_TRUE(view.messages.empty());
    EXPECT_TRUE(view.errors.empty());
    Copy();  // up to date: nothing listed, and the total starts afresh
    EXPECT_TRUE(view.lines.empty());
    EXPECT_EQ(view.status, "0 files copied, in all  0 KB");
}

#ifndef _WIN32
// A name holding a line break is one row of the list, and still counted as one file.
TEST_F(WindowRun, ANameWithALineBreakShowsOnOneRow) {
    volume.Write("src/two\nlines.txt", "x");
    FillFolders();
    Copy();
    ASSERT_EQ(view.lines.size(), 1u);
    EXPECT_TRUE(StartsWith(view.lines[0], volume.Path("dst\\two\\nlines.txt   "))) << view.lines[0];
    EXPECT_EQ(view.lines[0].find('\n'), std::string::npos);
    EXPECT_EQ(volume.Read("dst/two\nlines.txt"), "x");
}
#endif

// With no FillFolders the run is refused. The list and elapsed time are cleared and the status is
// reset, but the from field and the saved values stay as they were.
TEST_F(WindowRun, ARefusedRunShowsItsMessageAndKeepsEverythingElse) {
    view.from = volume.Path("src");
    view.elapsed = "Time: 0:01:000";
    view.lines = {"left over"};
    Copy();
    EXPECT_EQ(view.messages,
              std::vector<std::string>{"FROM DIRECTORY or TO FOLDER has not been set"});
    EXPECT_TRUE(view.lines.empty());
    EXPECT_EQ(view.status, "Checking...");
    EXPECT_FALSE(view.elapsed);
    EXPECT_EQ(view.from, volume.Path("src"));
    EXPECT_TRUE(values.LastFromDir.empty());
    EXPECT_FALSE(view.lastCopyShown);
}

TEST_F(WindowRun, CancelStopsTheWalkAndACancelBeforeARunIsForgotten) {
    MakeSource(30);
    FillFolders();
    // An abort outside a run must not carry over. The run below still lists at least two lines
    // before the cancel sent through Handle during a pump.
    window->Abort1Click();  // outside a run
    view.onPump = [this] {
        if (view.lines.size() >= 2) window->Handle(&PlimoWindow::Abort1Click);
    };
    Copy();
    const std::size_t listed = view.lines.size();
    EXPECT_GE(listed, 2u);
    EXPECT_LT(listed, 31u);
    // The status still counts the lines listed before the cancel. The 0 KB total and the missing
    // deep.txt show that the cancel came before the 2500-byte file.
    EXPECT_EQ(view.status, std::to_string(listed) + " files copied, in all  0 KB");
    EXPECT_FALSE(volume.Exists("dst/sub/deep.txt"));
}

TEST_F(WindowRun, ClearDuringTheWalkCountsOnlyLaterLinesAndAfterItKeepsTheTime) {
    MakeSource(20);
    FillFolders();
    std::size_t clearedAt = 0;
    view.onPump = [&] {
        if (clearedAt > 0 || view.lines.size() < 5) return;
        clearedAt = view.lines.size();
        // Clearing once, at the first pump with five or more lines, makes the final count
        // predictable: 21 lines in all, minus those cleared.
        window->Handle(&PlimoWindow::Clear1Click);
    };
    Copy();
    ASSERT_GE(clearedAt, 5u);
    EXPECT_EQ(view.lines.size(), 21u - clearedAt);
    // The summary counts only lines listed after the clear, yet its size still includes deep.txt,
    // which was listed later.
    EXPECT_EQ(view.status, std::to_string(view.lines.size()) + " files copied, in all  2 KB");
    const std::optional<std::string> elapsed = view.elapsed;
    // A Clear after the run empties the list and the status but leaves the elapsed time shown.
    window->Clear1Click();
    EXPECT_TRUE(view.lines.empty());
    EXPECT_FALSE(view.status);
    EXPECT_EQ(view.elapsed, elapsed);
}

TEST_F(WindowRun, ASecondCopyDuringARunIsIgnored) {
    MakeSource(20);
    FillFolders();
    view.onPump = [this] {
        // The nested Copy at three lines is ignored, so the outer run lists all 21 lines exactly
        // once.
        if (view.lines.size() == 3) Copy();
    };
    Copy();
    EXPECT_EQ(view.lines.size(), 21u);
    EXPECT_EQ(view.status, "21 files copied, in all  2 KB");
}

TEST_F(WindowRun, ClosingDuringARunCancelsAndClosesOnceItEnds) {
    MakeSource(30);
    FillFolders();
    std::optional<bool> closedAtOnce;
    view.onPump = [&] {
        // CloseRequested inside the run answers false. The single close comes after the run ends,
        // and the settings then hold the from folder.
        if (!closedAtOnce && view.lines.size() >= 2) closedAtOnce = window->CloseRequested();
    };
    Copy();
    EXPECT_EQ(closedAtOnce, false);
    EXPECT_EQ(view.closes, 1);
    EXPECT_TRUE(closed);
    EXPECT_LT(view.lines.size(), 31u);
    EXPECT_NE(Settings().find("FromBox=" + volume.Path("src\\")), std::string::npos);
}

TEST_F(WindowRun, AWalkErrorEndsTheRunWithoutSummaryAndTheWindowGoesOn) {
    // The faulty wrapper refers to the real file system, so the real one is kept here until it is
    // moved back at the end.
    std::unique_ptr<FileSystem> real = std::move(volume.Services().fileSystem);
    auto faulty = std::make_unique<FaultyFileSystem>(*real);
    bool failing = true;
    faulty->failFindFirst = [&](const std::string& pattern) {
        if (failing && pattern.find("\\sub\\") != std::string::npos) {
            // Throwing from the hook makes the enumeration of the sub folder end in an exception
            // rather than a refusal. The window reports it as an error.
            throw std::runtime_error("The device is not ready");
        }
        return false;
    };
    volume.Services().fileSystem = std::move(faulty);
    // The window is recreated after the swap, so the new one opens with the faulty file system in
    // place.
    window.reset();
    Open();
    MakeSource(2);
    FillFolders();
    Copy();
    EXPECT_EQ(view.errors, std::vector<std::string>{"The device is not ready"});
    // The two top-level files were listed before the walk reached sub. No summary or elapsed time
    // is shown, and the last folders are not saved.
    EXPECT_EQ(view.lines.size(), 2u);
    EXPECT_EQ(view.status, "Checking...");
    EXPECT_FALSE(view.elapsed);
    EXPECT_TRUE(values.LastFromDir.empty());
    failing = false;
    // With the fault gone, only deep.txt still needs copying, because the other two were copied
    // before the error. No new error is added.
    Copy();
    EXPECT_EQ(view.errors.size(), 1u);
    EXPECT_EQ(view.status, "1 files copied, in all  2 KB");
    // Moving the real one back also destroys the wrapper, which must not outlive it.
    volume.Services().fileSystem = std::move(real);
}

TEST_F(WindowRun, ExitAndAboutGoToTheFace) {
    window->Handle(&PlimoWindow::About1Click);
    window->Handle(&PlimoWindow::File1Click);
    EXPECT_EQ(view.abouts, 1);
    EXPECT_EQ(view.closes, 1);
    EXPECT_TRUE(closed);
}

// A copy whose naming fails after the user cleared its line is not marked on another line.
TEST(ListedLines, ALineClearedAwayIsNeverMarked) {
    RecordingView view;
    ListedLines lines(view);
    const std::size_t cleared = lines.Append("a");
    lines.Clear();
    const std::size_t kept = lines.Append("b");
    lines.Append("c");
    // Index cleared belongs to a line removed by Clear, so marking it changes no visible line and
    // does not add to the failed count.
    lines.MarkFailed(cleared, " FAILED");
    lines.MarkFailed(kept, " FAILED");
    EXPECT_EQ(view.lines, (std::vector<std::string>{"b FAILED", "c"}));
    EXPECT_EQ(lines.Count(), 2u);
    EXPECT_EQ(lines.FailedCount(), 1u);
}

}  // namespace
}  // namespace zarvik3::test
