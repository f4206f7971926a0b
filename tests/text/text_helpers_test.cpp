/*
 * Checks the text helpers against examples, with edge cases listed beside ordinary input. A change
 * to any helper that shifts one of these answers fails here.
 */
#include <gtest/gtest.h>

#include "text/case_fold.h"
#include "text/date_time_text.h"
#include "text/one_line_text.h"
#include "text/text_helpers.h"

namespace zarvik3 {
namespace {

// Takes the path by value, so each expectation can pass a literal and compare the result of the
// in-place call.
std::string WithBackslash(std::string path) {
    EnsureTrailingBackslash(path);
    return path;
}

TEST(EnsureTrailingBackslashTest, LooksOnlyAtTheLastCharacter) {
    EXPECT_EQ(WithBackslash(""), "\\");
    EXPECT_EQ(WithBackslash("C:"), "C:\\");
    EXPECT_EQ(WithBackslash("C:\\Data\\"), "C:\\Data\\");
    // A path that already ends in a backslash is left alone, even when it ends in two. A trailing
    // forward slash does not count as an ending.
    EXPECT_EQ(WithBackslash("C:\\Data\\\\"), "C:\\Data\\\\");
    EXPECT_EQ(WithBackslash("C:/Data/"), "C:/Data/\\");
}

TEST(WeekdayNameTest, EnglishNamesAfterRounding) {
    EXPECT_EQ(WeekdayName(0), "Saturday");
    EXPECT_EQ(WeekdayName(2), "Monday");
    // 2.9999999999 gives Tuesday, the day of 3, so the value is rounded rather than truncated.
    // Below, -1.5 gives Friday, the day of -1, so a half goes upward.
    EXPECT_EQ(WeekdayName(2.9999999999), "Tuesday");
    EXPECT_EQ(WeekdayName(1), "Sunday");
    EXPECT_EQ(WeekdayName(-1.5), "Friday");
    EXPECT_EQ(WeekdayName(46363.75), "Monday");  // 7 December 2026
    EXPECT_EQ(WeekdayName(-693593), "Monday");   // 1 January of year 1
}

TEST(TrimControlsTest, RemovesBlanksAndControlsAtBothEnds) {
    EXPECT_EQ(TrimControls(" \t\r\n value \x01"), "value");
    EXPECT_EQ(TrimControls("a b"), "a b");
    EXPECT_EQ(TrimControls("  \t "), "");
    EXPECT_EQ(TrimControls(""), "");
    // The string is built with an explicit length of 3 so that it keeps its NUL bytes. Those count
    // as controls and are trimmed.
    EXPECT_EQ(TrimControls(std::string("\0x\0", 3)), "x");
    // Bytes of UTF-8 characters are above 127 and stay.
    EXPECT_EQ(TrimControls(" \xC3\xA9t\xC3\xA9 "), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(TrimControls("\xA0"), "\xA0");
}

TEST(StrToIntTest, ReadsSignedDecimals) {
    EXPECT_EQ(StrToInt("0"), 0);
    EXPECT_EQ(StrToInt("519"), 519);
    // Leading spaces are accepted, but the next test rejects a leading tab and a trailing space.
    EXPECT_EQ(StrToInt("  -22"), -22);
    EXPECT_EQ(StrToInt("+7"), 7);
    EXPECT_EQ(StrToInt("007"), 7);
    EXPECT_EQ(StrToInt("2147483647"), 2147483647);
    EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
    // Leading zeros do not count towards overflow, so twenty of them still read as 1.
    EXPECT_EQ(StrToInt("000000000000000000001"), 1);
}

// Passes only if StrToInt throws EConvertError whose message quotes the text. Returning any value
// is a failure.
void ExpectNotAnInteger(const std::string& text) {
    try {
        StrToInt(text);
        ADD_FAILURE() << "'" << text << "' was accepted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
    }
}

TEST(StrToIntTest, RejectsEverythingElse) {
    ExpectNotAnInteger("");
    ExpectNotAnInteger("   ");
    ExpectNotAnInteger("-");
    ExpectNotAnInteger("+-1");
    ExpectNotAnInteger("12 ");
    ExpectNotAnInteger("12a");
    ExpectNotAnInteger("1.5");
    ExpectNotAnInteger("0x10");
    ExpectNotAnInteger("- 1");
    ExpectNotAnInteger("\t1");
    // One past each end of the 32-bit range is rejected rather than wrapped.
    ExpectNotAnInteger("2147483648");
    ExpectNotAnInteger("-2147483649");
    ExpectNotAnInteger("99999999999999999999999");
}

// Names a volume that ignores case holds as one share a key; others keep theirs.
TEST(CaseBlindKeyTest, FoldsTheLettersOfTheAlphabetsVolumesFold) {
    EXPECT_EQ(CaseBlindKey("Report.TXT"), CaseBlindKey("report.txt"));
    EXPECT_EQ(CaseBlindKey("\xc3\xa4pfel"), CaseBlindKey("\xc3\x84PFEL"));  // äpfel, ÄPFEL
    EXPECT_EQ(CaseBlindKey("\xc5\x82\xc3\xb3"
                           "d\xc5\xba"),
              CaseBlindKey("\xc5\x81\xc3\x93"
                           "D\xc5\xb9"));  // łódź, ŁÓDŹ
    EXPECT_EQ(CaseBlindKey("\xce\xb1\xcf\x82"), CaseBlindKey("\xce\x91\xce\xa3"));  // ας, ΑΣ
    EXPECT_EQ(CaseBlindKey("\xd0\xb4\xd1\x91"), CaseBlindKey("\xd0\x94\xd0\x81"));  // дё, ДЁ
    EXPECT_NE(CaseBlindKey("a.txt"), CaseBlindKey("b.txt"));
    EXPECT_NE(CaseBlindKey("\xc3\xa4"), CaseBlindKey("a"));  // ä is not a
    // Bytes that are not UTF-8 stay as they are; ASCII letters beside them still fold.
    EXPECT_EQ(CaseBlindKey("x\xff"), "X\xff");
    // A lead byte with no continuation is not a sequence, so it is copied unchanged.
    EXPECT_EQ(CaseBlindKey("\xc3"), "\xc3");
}

TEST(OnOneLineTest, ControlCharactersAreWrittenOut) {
    EXPECT_EQ(OnOneLine("two\nlines"), "two\\nlines");
    EXPECT_EQ(OnOneLine("a\tb\rc"), "a\\tb\\rc");
    EXPECT_EQ(OnOneLine("bell\x07\x1b[31m\x7f"), "bell\\x07\\x1b[31m\\x7f");
    // Backslashes and the bytes of UTF-8 characters are not escaped. Only control characters, 0x7F
    // included, are written out.
    EXPECT_EQ(OnOneLine("C:\\plain \xc3\xa4 name.txt"), "C:\\plain \xc3\xa4 name.txt");
}

}  // namespace
}  // namespace zarvik3
