#include "copy/copy_decision.h"

namespace zarvik3 {
namespace {

CopyReason BySize(const DirEntry& source, const DestinationState& destination) {
    const bool differs = destination.size && *destination.size != source.size;
    return differs ? CopyReason::OtherSize : CopyReason::None;
}

// The time as the volume stores it: one outside its range as the nearer end.
FileTime Kept(FileTime time, const VolumeTraits& volume) {
    if (time.seconds < volume.oldestTime) return {volume.oldestTime, 0};
    if (time.seconds > volume.newestTime) return {volume.newestTime, 0};
    return time;
}

CopyReason ByTime(FileTime from, FileTime to) {
    return from > to ? CopyReason::Older : CopyReason::None;
}

}  // namespace

CopyReason WhyCopy(const DirEntry& source, const DestinationState& destination,
                   const VolumeTraits& volume) {
    if (destination.stamp == kNoFile) return CopyReason::Missing;
    const FileTime from = Kept(source.fineTime, volume);
    const FileTime to = Kept(destination.fineTime, volume);
    if (from != source.fineTime || to != destination.fineTime) {
        // A source the volume cannot date was stored at the range's end, so its copy never
        // looks newer than a changed source of the same early or late date.
        constexpr std::int64_t kPackedStep = 2000000000;
        const FileTime a = TruncatedTime(from, kPackedStep);
        const FileTime b = TruncatedTime(to, kPackedStep);
        return a != b ? ByTime(a, b) : BySize(source, destination);
    }
    if (destination.resolution > 0) {
        // Both sides in UTC, so a change of daylight saving shifts neither.
        const FileTime a = TruncatedTime(from, destination.resolution);
        const FileTime b = TruncatedTime(to, destination.resolution);
        return a != b ? ByTime(a, b) : BySize(source, destination);
    }
    if (source.time != destination.stamp) {
        return source.time > destination.stamp ? CopyReason::Older : CopyReason::None;
    }
    return BySize(source, destination);
}

const char* ReasonText(CopyReason reason) {
    switch (reason) {
        case CopyReason::Missing:
            return "missing";
        case CopyReason::Older:
            return "older";
        case CopyReason::OtherSize:
            return "other size";
        case CopyReason::None:
            break;
    }
    return "";
}

}  // namespace zarvik3
