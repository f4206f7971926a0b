/*
 * Runs CopyRun end to end on the fixture's volume, with fake drives and a fake clock. A run must
 * refuse before walking when either folder is unset, when the To drive is missing or not fixed, or
 * when From lies inside To. Otherwise it refreshes its conditions, walks from the From text and
 * returns a summary of copies, failures, kilobytes, elapsed time and cancelling. FaultyFileSystem
 * wraps the fixture's file system to inject failures when a copy is named.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "copy/copy_run.h"
#include "support/copy_fixture.h"
#include "support/copy_run_fakes.h"
#include "support/faulty_file_system.h"

namespace zarvik3::test {
namespace {

class CopyRunTest : public CopyFixture {
  protected:
    CopyRunTest() {
        // The key is the volume's drive root, three characters such as the "Q:\" the check is seen
        // asking for below.
        fakeDrives.types[volume.Path().substr(0, 3)] = kDriveFixed;
        request.from = volume.Path("src");
    }

    CopySummary Run() { return run.Run(request, view); }

    // A refusal means no walk was started and no line was listed.
    void ExpectRefused(const std::string& message) {
        const CopySummary summary = Run();
        EXPECT_EQ(summary.refusal, message);
        EXPECT_TRUE(view.walkStarts.empty());
        EXPECT_TRUE(view.lines.empty());
    }

    FakeDrives fakeDrives;
    FakeClock clock;
    CopyRun run{fs, fakeDrives, clock, locale};
};

TEST_F(CopyRunTest, RunsThatCannotStartSayWhy) {
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"", ""},
                                   {volume.Path("src"), ""},
                                   {"", volume.Path("dst")}}) {
        request.from = from;
        view.to = to;
        ExpectRefused("FROM DIRECTORY or TO FOLDER has not been set");
    }
    request.from = volume.Path("src");
    view.to = "q:\\backup";
    ExpectRefused("Drive q does not exist or is not available");
    // The lower-case q is asked for as "Q:\".
    EXPECT_EQ(fakeDrives.typeQueries.back(), "Q:\\");
    view.to = "\\\\server\\share";
    // A network path has no letter, so its first character is named instead.
    ExpectRefused("Drive \\ does not exist or is not available");
    view.to = "\xc3\xa4pfel";  // äpfel: a whole first character
    ExpectRefused("Drive \xc3\xa4 does not exist or is not available");
    fakeDrives.types["E:\\"] = kDriveRemovable;
    view.to = "E:\\backup";
    // A removable drive is refused with the same message as a missing one.
    ExpectRefused("Drive E does not exist or is not available");
}

// A disk plugged in after start: the run takes the drives again before it checks the letter.
TEST_F(CopyRunTest, EachRunRefreshesItsConditionsBeforeTheDriveCheck) {
    struct Conditions : RunConditions {
        void Refresh() override { onRefresh(); }
        const LocaleDateSettings& Locale() const override { return locale; }
        std::function<void()> onRefresh;
        LocaleDateSettings locale;
    } conditions;
    int refreshes = 0;
    conditions.onRefresh = [&] {
        ++refreshes;
        // E becomes fixed only inside the refresh, so the first run passes only if the refresh
        // comes before the drive check.
        fakeDrives.types["E:\\"] = kDriveFixed;
    };
    run.RefreshEachRun(conditions);
    view.to = "E:\\backup";
    EXPECT_EQ(Run().refusal, "");
    Run();
    // One refresh for each run.
    EXPECT_EQ(refreshes, 2);
}

TEST_F(CopyRunTest, EachRunTakesTheTimeZoneAgain) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows takes the zone from its own settings, which a test cannot move";
#else
    volume.Write("src/a.txt", "x", 1600000000);
    Run();
    const std::string before = view.lines.at(0);
    // The copy is removed so that the second run copies again and lists a line with its time.
    std::filesystem::remove(volume.NativePath("dst/a.txt"));
    const std::string zone = std::getenv("TZ");
    setenv("TZ", "Asia/Tokyo", 1);  // as if the machine had moved, or the clocks gone forward
    Run();
    setenv("TZ", zone.c_str(), 1);
    // TZ is restored and tzset rereads it, so later tests see the original zone.
    tzset();
    // The same seconds shown in another zone give other text.
    EXPECT_NE(view.lines.at(1), before);
#endif
}

// Copies of a From folder inside the To folder would land on the files they copy.
TEST_F(CopyRunTest, AFromFolderInsideTheToFolderIsRefusedBeforeAnythingIsWritten) {
    volume.Write("dst/sub/x.txt", "the user's own", 1600000000);
    volume.Write("dst/sub/sub/x.txt", "another, newer", 1600000100);
    request.from = volume.Path("dst\\sub");
    ExpectRefused(
        "FROM DIRECTORY lies inside TO FOLDER: its copies would overwrite the files they copy");
    // The refusal came before any copy, so the user's file is untouched.
    EXPECT_EQ(volume.Read("dst/sub/x.txt"), "the user's own");
#ifndef _WIN32
    // Through a link, the folders themselves are compared.
    std::filesystem::create_directory_symlink(volume.NativePath("dst/sub"),
                                              volume.NativePath("src/link"));
    request.from = volume.Path("src\\link");
    ExpectRefused(
        "FROM DIRECTORY lies inside TO FOLDER: its copies would overwrite the files they copy");
#endif
    request.from = volume.Path("dst");  // the same folder copies nothing, as before
    view.to = volume.Path("dst");
    EXPECT_EQ(Run().refusal, "");
    EXPECT_EQ(volume.Read("dst/sub/x.txt"), "the user's own");
}

TEST_F(CopyRunTest, TheWalkStartsAtTheFromTextWithItsBackslash) {
    volume.Write("src/a.txt", "x");
    Run();
    // The walk's start keeps a trailing backslash.
    EXPECT_EQ(view.walkStarts, std::vector<std::string>{volume.Path("src\\")});
}

TEST_F(CopyRunTest, SummaryCountsCopiesFailuresAndTheTotal) {
    volume.Write("src/a.txt", std::string(2500, 'x'));
    volume.Write("src/sub/b.txt", std::string(1500, 'x'));
    volume.Write("src/c.txt", std::string(999, 'x'));  // adds nothing to the total
    volume.Write("src/bad.txt", std::string(9000, 'x'));
    // A folder standing where bad.txt's copy should go makes that copy fail.
    volume.MakeFolder("dst/bad.txt");
    const CopySummary summary = Run();
    EXPECT_EQ(summary.copied, 3u);
    EXPECT_EQ(summary.failed, 1u);
    // Each file's size becomes whole kilobytes of 1000 bytes, rounded down, before adding: 2 + 1 +
    // 0 = 3, although the 4999 bytes together would give 4.
    EXPECT_EQ(summary.totalKB, 3);
    EXPECT_FALSE(summary.cancelled);
    // The second run copies nothing, so its total is 0.
    EXPECT_EQ(Run().totalKB, 0);  // nothing is left to copy, whatever the run before
}

TEST_F(CopyRunTest, CopiesThatCannotBeNamedAreFailedAndNotCounted) {
    volume.Write("src/a.txt", std::string(2000, 'x'));
    volume.Write("src/b.txt", std::string(3000, 'x'));
    volume.Write("src/c.txt", std::string(5000, 'x'));
    FaultyFileSystem faulty(fs);
    // Whatever the order, one of the two fails after a later line was listed.
    faulty.nameOutcome = [](const std::string& destination) -> std::optional<CopyOutcome> {
        // b.txt gets no injected outcome and is copied as usual; every other copy fails when it is
        // named.
        if (destination.ends_with("b.txt")) return std::nullopt;
        return CopyOutcome{false, "Input/output error"};
    };
    CopyRun faultyRun{faulty, fakeDrives, clock, locale};
    const CopySummary summary = faultyRun.Run(request, view);
    EXPECT_EQ(summary.copied, 1u);
    EXPECT_EQ(summary.failed, 2u);
    // Only b.txt's 3000 bytes count.
    EXPECT_EQ(summary.totalKB, 3);
    for (const std::string& line : view.lines) {
        EXPECT_EQ(line.ends_with("   FAILED: Input/output error"),
                  line.find("b.txt") == std::string::npos)
            << line;
    }
    // Only the copy that took its name is told named, which is when a log prints it.
    ASSERT_EQ(view.named.size(), 1u);
    EXPECT_NE(view.named[0].find("b.txt"), std::string::npos);
}

TEST_F(CopyRunTest, ElapsedTimeIsTheClocksInMilliseconds) {
    const double start = 45000.25;
    // Clock values are in days, so the span is (3600 + 120 + 5.042) / 86400 of a day, which is
    // 3725.042 s or 3725042 ms.
    clock.times = {start, start + (3600.0 + 2 * 60 + 5.042) / 86400.0};
    const CopySummary summary = Run();
    EXPECT_EQ(summary.start, start);
    EXPECT_EQ(summary.elapsedMs, 3725042);
}

TEST_F(CopyRunTest, CancelledRunSummarisesWhatWasDone) {
    volume.Write("src/a.txt", std::string(3000, 'x'));
    volume.Write("src/sub/b.txt", std::string(3000, 'x'));
    // Cancelling at the first pump stops the run after its first copy.
    view.onPump = [this] { view.cancel = true; };
    const CopySummary summary = Run();
    EXPECT_EQ(view.lines.size(), 1u);
    EXPECT_TRUE(summary.cancelled);
    EXPECT_EQ(summary.copied, 1u);
    // The copy made before the cancel still counts: one file of 3000 bytes, 3 KB.
    EXPECT_EQ(summary.totalKB, 3);
}

}  // namespace
}  // namespace zarvik3::test
