// A destination unlike the source: a volume that ignores case or refuses names must cost
// a file its copy only with a FAILED line that says why, the same at every run.
#include <gtest/gtest.h>

#include <string>

#include "copy/name_rules.h"
#include "support/copy_fixture.h"
#include "support/faulty_file_system.h"

namespace zarvik3::test {
namespace {

#ifndef _WIN32
// The sources below hold names that Windows' own file calls cannot make side by side; the
// Windows build meets them on a Linux folder (tests/win32/copy_program_test.cmake).
constexpr const char* kCaseReason = "differs only in case from ";

class UnlikeDestination : public CopyFixture {
  protected:
    UnlikeDestination() {
        destination.volumeTraits = [this](const std::string&) { return traits; };
    }

    // The lines of one run onto the destination as traits describe it.
    std::vector<std::string> Run() {
        view.ClearList();
        WalkOn(destination);
        return view.lines;
    }

    FaultyFileSystem destination{fs};
    VolumeTraits traits;
};

bool HasLine(const std::vector<std::string>& lines, const std::string& start,
             const std::string& reason = "") {
    for (const std::string& line : lines) {
        if (line.starts_with(start + "   ") && line.find(reason) != std::string::npos) {
            return reason.empty() == (line.find("FAILED") == std::string::npos);
        }
    }
    return false;
}

TEST_F(UnlikeDestination, NamesThatAreOneWithoutCaseCopyOneOfThemAtEveryRun) {
    volume.Write("src/report.txt", "the newer and longer one", 1600000100);
    volume.Write("src/Report.txt", "older", 1600000000);
    volume.Write("src/Docs/x.txt", "one");
    volume.Write("src/docs/x.txt", "two");
    volume.Write("src/docs/y.txt", "three");
    volume.Write("src/Alone.txt", "a");
    traits.ignoresCase = true;
    const std::string dst = view.to + "\\";
    for (int run = 0; run < 2; ++run) {
        const auto lines = Run();
        // The name first in byte order, whichever is newer, larger or listed first.
        EXPECT_EQ(HasLine(lines, dst + "report.txt", kCaseReason + std::string("Report.txt")), true)
            << run;
        EXPECT_EQ(HasLine(lines, dst + "Report.txt"), run == 0);
        EXPECT_EQ(HasLine(lines, dst + "docs", kCaseReason + std::string("Docs")), true);
        EXPECT_EQ(HasLine(lines, dst + "Docs\\x.txt"), run == 0);
        EXPECT_EQ(view.failed, 2u);
        EXPECT_EQ(volume.Read("dst/Report.txt"), "older");
        EXPECT_FALSE(volume.Exists("dst/report.txt"));
        EXPECT_FALSE(volume.Exists("dst/docs"));
    }
    traits.ignoresCase = false;  // where the volume tells them apart, both are copied
    Run();
    EXPECT_EQ(view.failed, 0u);
    EXPECT_EQ(volume.Read("dst/report.txt"), "the newer and longer one");
    EXPECT_EQ(volume.Read("dst/docs/y.txt"), "three");
}

TEST_F(UnlikeDestination, ClashesCountOnlyWhatTheWalkWouldCopy) {
    volume.Write("src/a.txt", "kept");
    volume.Write("src/A.TXT.bak", "excluded");
    volume.Write("src/A.txt.log", "not in the mask");
    volume.MakeFolder("src/.Hidden");
    volume.Write("src/.hidden", "a hidden file is copied, a hidden folder is not");
    traits.ignoresCase = true;
    view.exclude = ".bak";
    request.mask = "*.txt";
    Run();
    EXPECT_EQ(view.failed, 0u);
    EXPECT_EQ(view.lines.size(), 1u);  // a.txt: .hidden is not in the mask
    request.mask = "*.*";
    Run();
    EXPECT_EQ(view.failed, 0u);
    EXPECT_TRUE(volume.Exists("dst/.hidden"));
}

TEST_F(UnlikeDestination, NamesTheVolumeRefusesFailWithWhatItRefuses) {
    volume.Write("src/a:b.txt", "x");
    volume.Write("src/trail.", "x");
    volume.Write("src/aux", "x");
    volume.Write("src/fine.txt", "x");
    traits.windowsNames = true;
    auto lines = Run();
    EXPECT_TRUE(HasLine(lines, view.to + "\\a:b.txt", "name not allowed on this volume: ':'"));
    EXPECT_TRUE(HasLine(lines, view.to + "\\trail.", "name not allowed on this volume: it ends"));
    EXPECT_TRUE(HasLine(lines, view.to + "\\aux"));  // only Windows gives it to a device
    EXPECT_FALSE(volume.Exists("dst/a:b.txt"));
    traits.deviceNames = true;
    volume.Write("src/aux", "changed", 1700000000);
    lines = Run();
    EXPECT_TRUE(HasLine(lines, view.to + "\\aux", "aux names a device"));
}

#endif

TEST(NameRules, WhatWindowsAndItsVolumesRefuse) {
    VolumeTraits windows;
    windows.windowsNames = windows.deviceNames = true;
    for (const char* refused : {"q?.txt", "a*", "x<y", "x>y", "pipe|", "say\"", "tab\there",
                                "trail ", "CON.txt", "nul.tar.gz", "Com1", "lpt9.log"}) {
        EXPECT_TRUE(NameRefusal(refused, windows)) << refused;
    }
    for (const char* taken :
         {"report.txt", "COM10", "com", "console.txt", "a.b.c", ".hidden", "LPT0", "naïve.txt"}) {
        EXPECT_FALSE(NameRefusal(taken, windows)) << taken;
    }
    EXPECT_FALSE(NameRefusal("a:b", VolumeTraits{}));
    EXPECT_EQ(NameRefusal(std::string("bell\x07"), windows),
              "name not allowed on this volume: control character \\x07");
}

}  // namespace
}  // namespace zarvik3::test
