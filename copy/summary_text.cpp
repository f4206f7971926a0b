/*
 * Builds the run's closing texts: each mode's count and size line, the elapsed time, and notes on
 * what the destination could not keep and on links not followed. Sizes come in units of 1000 bytes
 * and show as KB, MB or GB with one rounded decimal.
 */
#include "copy/summary_text.h"

#include <utility>

#include "platform/file_system.h"

namespace zarvik3 {
namespace {

// value / unit with one decimal, rounded half up, without the overflow of value + unit / 20.
std::string OneDecimal(std::int64_t value, std::int64_t unit) {
    const std::int64_t tenth = unit / 10;
    // For example, OneDecimal(1550, 1000) gives tenth 100, 15 with remainder 50, rounded up to 16,
    // which shows as "1.6"; 1549 leaves remainder 49 and shows as "1.5".
    const std::int64_t tenths = value / tenth + (value % tenth >= tenth / 2 ? 1 : 0);
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string TwoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string ThreeDigits(std::int64_t value) {
    // ThreeDigits pads on top of TwoDigits, so 7 gives 007 and 42 gives 042.
    return (value < 100 ? "0" : "") + TwoDigits(value);
}

// "<count><what><size>", with ", <k> failed" when anything failed.
std::string CountedText(std::size_t count, const char* what, std::int64_t totalKB,
                        std::size_t failed) {
    std::string text = std::to_string(count) + what + SizeText(totalKB);
    if (failed > 0) text += ", " + std::to_string(failed) + " failed";
    return text;
}

}  // namespace

std::string SizeText(std::int64_t totalKB) {
    if (totalKB < 1000) return std::to_string(totalKB) + " KB";
    // 999 KB stays in KB, while 1000 KB shows as 1.0 MB.
    if (totalKB < 1000000) return OneDecimal(totalKB, 1000) + " MB";
    return OneDecimal(totalKB, 1000000) + " GB";
}

std::string SummaryText(std::size_t copied, std::int64_t totalKB, std::size_t failed) {
    return CountedText(copied, " files copied, in all  ", totalKB, failed);
}

std::string ModeSummaryText(RunMode mode, const CopySummary& summary) {
    if (mode == RunMode::Copy) return SummaryText(summary.copied, summary.totalKB, summary.failed);
    const char* what =
        mode == RunMode::DryRun ? " files to copy, in all " : " files verified equal, in all ";
    return CountedText(summary.copied, what, summary.totalKB, summary.failed);
}

std::string ElapsedText(std::int64_t elapsedMs) {
    if (elapsedMs < 0) elapsedMs = 0;  // the local clock may step back during a run
    // For example, 3723456 ms is 1 hour, 2 minutes, 3 seconds and 456 ms, shown as Time:
    // 1:02:03:456. Under an hour the hours are left out, so 65000 ms shows as Time: 1:05:000.
    const std::int64_t hours = elapsedMs / 3600000;
    const std::int64_t minutes = elapsedMs / 60000 % 60;
    const std::int64_t seconds = elapsedMs / 1000 % 60;
    const std::string tail = TwoDigits(seconds) + ":" + ThreeDigits(elapsedMs % 1000);
    if (hours > 0) return "Time: " + std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + tail;
    return "Time: " + std::to_string(minutes) + ":" + tail;
}

namespace {

std::string UnkeptText(unsigned unkept) {
    std::string lost;
    // Each set bit adds its phrase, separated by commas, in the fixed order of the calls below.
    const auto add = [&](unsigned bit, const char* what) {
        if ((unkept & bit) == 0) return;
        if (!lost.empty()) lost += ", ";
        lost += what;
    };
    add(kUnkeptBits, "permission bits");
    add(kUnkeptOwner, "owner and group");
    add(kUnkeptTimes, "last-write times");
    std::string text;
    if (!lost.empty()) {
        text = "the destination could not keep the copies' " + lost +
               "; their data and names are whole";
    }
    // The time note is its own sentence, joined to the first by a full stop when both apply.
    if ((unkept & kTimeOutside) != 0) {
        if (!text.empty()) text += ". ";
        text +=
            "last-write times outside the range the destination can hold were stored as "
            "its nearest; such a file is copied again when its size changes";
    }
    return text;
}

}  // namespace

std::vector<std::string> RunNotes(const CopySummary& summary) {
    std::vector<std::string> notes;
    // The unkept note comes first, then the unfollowed links; the list is empty when neither
    // applies.
    if (std::string unkept = UnkeptText(summary.unkept); !unkept.empty()) {
        notes.push_back(std::move(unkept));
    }
    if (summary.unfollowedLinks > 0) {
        notes.push_back(std::to_string(summary.unfollowedLinks) +
                        " links to folders were not followed: they lead back into the tree "
                        "or to a folder copied through another link");
    }
    return notes;
}

}  // namespace zarvik3
