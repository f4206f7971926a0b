/*
 * Checks when a source file is copied over its destination. The fixture tests write files with
 * chosen times under src and dst, walk, and then read view.lines, one line per copied file, along
 * with the destination's bytes and time. The CopyRule tests call NeedsCopy and WhyCopy directly on
 * a DirEntry and a DestinationState. Together they cover missing, older, newer and equal
 * destinations, differing sizes, the destination's time resolution and the time range of FAT
 * volumes.
 */
#include <gtest/gtest.h>

#include "copy/copy_decision.h"

#include "support/copy_fixture.h"

namespace zarvik3::test {
namespace {

// A base time in seconds; the tests move away from it by whole seconds or hours.
constexpr std::int64_t kSourceTime = 1600000000;

class CopyDecision : public CopyFixture {};

TEST_F(CopyDecision, MissingDestinationIsCopiedWithItsTime) {
    volume.Write("src/a.txt", "hello", kSourceTime);
    Walk();
    ASSERT_EQ(view.lines.size(), 1u);
    EXPECT_EQ(volume.Read("dst/a.txt"), "hello");
    EXPECT_EQ(volume.TimeOf("dst/a.txt").seconds, kSourceTime);
    EXPECT_EQ(view.failed, 0u);
}

TEST_F(CopyDecision, EqualTimeIsLeftAlone) {
    volume.Write("src/a.txt", "new", kSourceTime);
    volume.Write("dst/a.txt", "old", kSourceTime);
    Walk();
    // Both texts are three bytes long, so size and time agree and the differing bytes are never
    // looked at.
    EXPECT_TRUE(view.lines.empty());
    EXPECT_EQ(volume.Read("dst/a.txt"), "old");
}

TEST_F(CopyDecision, EditWithinTwoSecondsReachesADestinationThatKeepsFineTimes) {
    volume.Write("src/a.txt", "new", kSourceTime + 1);
    volume.Write("dst/a.txt", "old", kSourceTime);
    volume.Write("src/b.txt", "same", kSourceTime);
    volume.Write("dst/b.txt", "same", kSourceTime);
    // Source b.txt is now 500 ns later than its copy, which is enough on a volume that keeps fine
    // times, so b.txt is listed along with a.txt.
    volume.SetTime("src/b.txt", {kSourceTime, 500});
    Walk();
    EXPECT_EQ(volume.Read("dst/a.txt"), "new");
    EXPECT_EQ(view.lines.size(), 2u);
    view.ClearList();
    Walk();
    // Each copy took its source's fine time, so a second walk lists nothing.
    EXPECT_TRUE(view.lines.empty());
}

TEST_F(CopyDecision, EqualTimeButAnotherSizeIsCopiedAgain) {
    volume.Write("src/a.txt", "whole content", kSourceTime);
    volume.Write("dst/a.txt", "whole", kSourceTime);  // cut short by a crash
    Walk();
    // The destination's bytes are replaced in full, not added to.
    EXPECT_EQ(volume.Read("dst/a.txt"), "whole content");
}

TEST(CopyRule, ComparesAtTheResolutionTheDestinationKeeps) {
    DirEntry source;
    source.size = 5;
    source.time = StampFromLocalSeconds(kSourceTime + 1);
    source.fineTime = {kSourceTime + 1, 123456789};
    DestinationState packed;  // as a FAT volume keeps times
    packed.stamp = StampFromLocalSeconds(kSourceTime);
    packed.fineTime = {kSourceTime, 0};
    packed.size = 5;
    // At the default resolution, a source one second newer with the same size is not copied.
    EXPECT_FALSE(NeedsCopy(source, packed));
    packed.size = 4;
    // A size that differs is enough on its own.
    EXPECT_TRUE(NeedsCopy(source, packed));
    packed.size.reset();  // not known
    // An unknown size never counts as differing.
    EXPECT_FALSE(NeedsCopy(source, packed));

    DestinationState hundreds = packed;  // 100 ns ticks, as NTFS keeps them
    hundreds.stamp = source.time;
    hundreds.resolution = 100;
    hundreds.fineTime = {kSourceTime + 1, 123456700};
    // At a resolution of 100 ns, 123456789 and 123456700 fall in the same tick and compare equal.
    EXPECT_FALSE(NeedsCopy(source, hundreds));
    hundreds.resolution = 1;
    // At 1 ns the source is 89 ns newer and is copied.
    EXPECT_TRUE(NeedsCopy(source, hundreds));
    hundreds.fineTime = {kSourceTime + 1, 123456790};  // newer by a nanosecond
    hundreds.size = 99;
    // A destination newer than its source is kept even when its size differs.
    EXPECT_FALSE(NeedsCopy(source, hundreds));
    // An empty state, as StateOf gives for a missing file, is copied.
    EXPECT_TRUE(NeedsCopy(source, DestinationState{}));
}

// FAT and exFAT store a time before 1980 as 1980: a changed source that keeps its early date
// must not lose to its copy, which would then look newer for good; the far end likewise.
TEST(CopyRule, TimesOutsideTheVolumesRangeCompareAsTheyAreStored) {
    VolumeTraits fat;
    fat.oldestTime = kFatOldestTime;
    fat.newestTime = kFatNewestTime;
    DirEntry source;
    source.size = 9;
    source.fineTime = {86400, 0};  // 2 January 1970
    source.time = StampFromLocalSeconds(86400);
    DestinationState copy;
    copy.size = 9;
    copy.fineTime = {kOldestKeptTime, 0};  // where a driver put the first copy
    copy.stamp = StampFromLocalSeconds(kOldestKeptTime);
    EXPECT_EQ(WhyCopy(source, copy, {}), CopyReason::None);  // the copy looks newer
    EXPECT_EQ(WhyCopy(source, copy, fat), CopyReason::None);
    source.size = 10;
    // The size still tells them apart.
    EXPECT_EQ(WhyCopy(source, copy, fat), CopyReason::OtherSize);
    copy.fineTime = {kFatOldestTime, 0};  // where this program puts it
    // The source's 1970 time is stored as kFatOldestTime, which is the copy's own time, so neither
    // is older and only the size decides.
    EXPECT_EQ(WhyCopy(source, copy, fat), CopyReason::OtherSize);
    source.fineTime = {kFatOldestTime + 3600, 0};  // the source moved into the range
    source.time = StampFromLocalSeconds(source.fineTime.seconds);
    // Inside the range the source's real time counts, and it now beats the copy.
    EXPECT_EQ(WhyCopy(source, copy, fat), CopyReason::Older);

    source.fineTime = {kFatNewestTime + 86400 * 365, 0};  // 2108 and later
    source.time = StampFromLocalSeconds(source.fineTime.seconds);
    copy.fineTime = {kFatNewestTime, 0};
    copy.stamp = StampFromLocalSeconds(kFatNewestTime);
    copy.size = source.size;
    // Past the far end the source is stored as kFatNewestTime, equal to the copy.
    EXPECT_EQ(WhyCopy(source, copy, fat), CopyReason::None);
    EXPECT_EQ(WhyCopy(source, copy, {}), CopyReason::Older);  // where the volume keeps it whole
}

TEST_F(CopyDecision, OlderDestinationIsReplaced) {
    volume.Write("src/a.txt", "new", kSourceTime);
    volume.Write("dst/a.txt", "old", kSourceTime - 2);
    Walk();
    EXPECT_EQ(view.lines.size(), 1u);
    EXPECT_EQ(volume.Read("dst/a.txt"), "new");
    EXPECT_EQ(volume.TimeOf("dst/a.txt").seconds, kSourceTime);
}

TEST_F(CopyDecision, NewerDestinationIsNeverReplaced) {
    volume.Write("src/a.txt", "old", kSourceTime);
    volume.Write("dst/a.txt", "newer", kSourceTime + 3600);
    Walk();
    EXPECT_TRUE(view.lines.empty());
    EXPECT_EQ(volume.Read("dst/a.txt"), "newer");
}

TEST_F(CopyDecision, SecondRunFindsEverythingUpToDate) {
    volume.Write("src/a.txt", "x");
    volume.Write("src/sub/b.txt", "y");
    Walk();
    EXPECT_EQ(view.lines.size(), 2u);
    view.ClearList();
    Walk();
    EXPECT_TRUE(view.lines.empty());
}

TEST_F(CopyDecision, DestinationEqualToSourceCopiesNothing) {
    volume.Write("src/a.txt", "x");
    volume.Write("src/sub/b.txt", "y");
    view.to = request.from;
    Walk();
    EXPECT_TRUE(view.lines.empty());
    EXPECT_EQ(volume.Read("src/a.txt"), "x");
}

TEST_F(CopyDecision, LineHoldsDestinationThreeBlanksAndSourceTime) {
    volume.Write("src/sub/a.txt", "x", LocalWallClock(2020, 9, 13, 14, 26, 40));
    volume.Write("src/b.txt", "x", LocalWallClock(2021, 1, 2, 0, 0, 0));
    Walk();
    ASSERT_EQ(view.lines.size(), 2u);
    // Each line is the destination path, three blanks and the source's time as day, month and
    // year, then hours, minutes and seconds.
    EXPECT_EQ(view.lines[0],
              volume.Path("dst\\b.txt") + "   02.01.2021");  // midnight: the date alone
    EXPECT_EQ(view.lines[1], volume.Path("dst\\sub\\a.txt") + "   13.09.2020 14:26:40");
}

TEST_F(CopyDecision, ToTextWithTrailingBackslashGivesSinglePathSeparators) {
    volume.Write("src/sub/a.txt", "x");
    view.to = volume.Path("dst\\");
    Walk();
    ASSERT_EQ(view.Paths().size(), 1u);
    // A To text that ends in a backslash does not double the separator.
    EXPECT_EQ(view.Paths()[0], volume.Path("dst\\sub\\a.txt"));
}

TEST_F(CopyDecision, ReadOnlyDestinationIsStillReplaced) {
    volume.Write("src/a.txt", "new", kSourceTime);
    volume.Write("dst/a.txt", "old", kSourceTime - 10);
    volume.SetReadOnly("dst/a.txt", true);
    Walk();
    // The read-only mark neither stops the replacement nor counts as a failure.
    EXPECT_EQ(view.failed, 0u);
    EXPECT_EQ(volume.Read("dst/a.txt"), "new");
}

}  // namespace
}  // namespace zarvik3::test
