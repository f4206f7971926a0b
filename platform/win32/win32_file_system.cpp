/*
 * Carries out the program's file-system operations on Windows, turning each narrow path text into
 * a native wide path with LongPath and treating an empty result as a failure before any system
 * call uses it. Times become stamps through localOffset_, which is taken at construction and again
 * only by Refresh, so every stamp between two refreshes shares one offset. A folder's identity is
 * its volume serial number plus its 64-bit file index, read through a handle opened with backup
 * semantics; SameFolder, IdentityOf and FolderInside all rest on it. Copying, reading, enumeration
 * and sweeping are handed to helpers, and failures carry the system's message for GetLastError.
 */
#include "platform/win32/win32_file_system.h"

#include "platform/win32/windows_api.h"

#include <optional>

#include "platform/win32/file_time.h"
#include "platform/win32/leftover_sweep.h"
#include "platform/win32/long_path.h"
#include "platform/win32/system_message.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_copy_file.h"
#include "platform/win32/win32_dir_enumeration.h"
#include "platform/win32/win32_file_reader.h"

namespace zarvik3 {
namespace {

// An empty path counts as absent without asking the system; any failure of the call, a missing
// file among them, also gives no value.
std::optional<WIN32_FILE_ATTRIBUTE_DATA> AttributesOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (path.empty() || !GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
        return std::nullopt;
    }
    return data;
}

// No value counts as not a folder, so callers treat a missing path and a file alike.
bool IsFolder(const std::optional<WIN32_FILE_ATTRIBUTE_DATA>& data) {
    return data && (data->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::optional<BY_HANDLE_FILE_INFORMATION> FolderIdentity(const std::string& path) {
    // Backup semantics: the only way to open a folder; no access asked, so nothing refuses.
    const UniqueHandle folder(CreateFileW(LongPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                          nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    // A handle that opens on a file is rejected too, so only folders get an identity and two files
    // never compare as the same folder.
    if (!folder.Valid() || !GetFileInformationByHandle(folder.Get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return std::nullopt;
    }
    return info;
}

// Must run straight after the failing call, before another system call can replace the last error.
CopyOutcome LastFailure() {
    return {false, SystemMessage(GetLastError())};
}

}  // namespace

Win32FileSystem::Win32FileSystem() : localOffset_(CurrentLocalOffset()) {}

void Win32FileSystem::Refresh() {
    // Stamps made before this call keep the old offset; only stamps made after it use the new one.
    localOffset_ = CurrentLocalOffset();
}

// The system matches the name part itself, as every Windows program sees it matched.
std::unique_ptr<DirEnumeration> Win32FileSystem::FindFirst(const std::string& pattern,
                                                           std::uint32_t filter, EntryDetail,
                                                           std::string& failure) {
    // Cleared first, so a null result with no failure text means the pattern had no folder or no
    // name part, not that the system refused.
    failure.clear();
    const auto cut = pattern.find_last_of('\\');
    // For "C:\data\*.txt" the last backslash is at index 7, leaving the folder "C:\data\" and the
    // name part "*.txt"; a pattern with no backslash, or one ending in a backslash, has no name
    // part and finds nothing.
    if (cut == std::string::npos || cut + 1 == pattern.size()) return nullptr;
    // The folder with its backslash, so a drive root stays the root and not the drive's
    // current folder.
    const std::wstring folder = LongPath(pattern.substr(0, cut + 1));
    if (folder.empty()) return nullptr;
    // Exactly one backslash joins the folder and the name part, whether or not LongPath's result
    // ends in one.
    const std::wstring search =
        (folder.ends_with(L'\\') ? folder : folder + L'\\') + Widen(pattern.substr(cut + 1));
    // The entry detail argument is not used; each entry's times are stamped with the current
    // offset.
    return Win32DirEnumeration::Open(search, filter, localOffset_, failure);
}

FileStamp Win32FileSystem::FileAge(const std::string& path) {
    const auto data = AttributesOf(LongPath(path));
    // Folders and missing paths both give kNoFile, so only files have an age.
    if (!data || IsFolder(data)) return kNoFile;
    return StampOf(data->ftLastWriteTime, localOffset_);
}

DestinationState Win32FileSystem::StateOf(const std::string& path) {
    DestinationState state;
    const std::wstring native = LongPath(path);
    const auto data = AttributesOf(native);
    // A missing path or a folder leaves the state at its defaults, which the copy rule treats as a
    // destination still to be written.
    if (!data || IsFolder(data)) return state;
    state.stamp = StampOf(data->ftLastWriteTime, localOffset_);
    state.fineTime = FromFileTime(data->ftLastWriteTime);
    // The two 32-bit halves make one size: a high half of 1 and a low half of 5 give 4294967301.
    state.size = (static_cast<std::uint64_t>(data->nFileSizeHigh) << 32) | data->nFileSizeLow;
    // The resolution is looked up by path, so a destination is compared at the grain of times its
    // own volume keeps.
    state.resolution = resolutions_.Of(native);
    return state;
}

bool Win32FileSystem::DirectoryExists(const std::string& path) {
    return IsFolder(AttributesOf(LongPath(path)));
}

// The new folder takes the access rules its parent passes on, as every folder made on
// Windows does; the source's rules name accounts of the machine it came from.
CopyOutcome Win32FileSystem::CreateDirectory(const std::string& path, const std::string&) {
    const std::wstring native = LongPath(path);
    // CreateDirectoryW also fails when the folder already exists, and that comes back as a failure
    // with its message; the second argument is never read.
    if (native.empty() || !CreateDirectoryW(native.c_str(), nullptr)) return LastFailure();
    return {};
}

CopyOutcome Win32FileSystem::CopyFile(const std::string& source, const std::string& destination,
                                      CopyProgress& progress) {
    const std::wstring from = LongPath(source);
    const std::wstring to = LongPath(destination);
    // If either path fails to convert, the copy stops before anything is opened.
    if (from.empty() || to.empty()) return LastFailure();
    return CopyWin32File(from, to, progress);
}

void Win32FileSystem::SweepLeftovers(const std::string& folder) {
    const std::wstring native = LongPath(folder);
    // A folder that cannot be converted is skipped without a report.
    if (!native.empty()) SweepPartFiles(native);
}

// Opens the file for attribute writing only, then sets its last-write time to kOldestKeptTime
// seconds after 1970.
bool Win32FileSystem::MarkOutdated(const std::string& path) {
    const UniqueHandle file(CreateFileW(LongPath(path).c_str(), FILE_WRITE_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, 0, nullptr));
    // 100 ns ticks from 1601 to 1970, then to 1980.
    const std::uint64_t ticks = (11644473600ULL + kOldestKeptTime) * 10000000ULL;
    // The 64-bit tick count is split into the low and high words, in the order FILETIME holds
    // them.
    const FILETIME written{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    // Creation and access times are passed as null and stay unchanged; a file that could not be
    // opened gives false, and no time is set.
    return file.Valid() && SetFileTime(file.Get(), nullptr, nullptr, &written) != 0;
}

std::unique_ptr<FileReader> Win32FileSystem::OpenRead(const std::string& path, ReadFrom from,
                                                      std::string& failure) {
    const std::wstring native = LongPath(path);
    if (native.empty()) {
        // The failure text is read from the last error at once, before any reader is asked for.
        failure = SystemMessage(GetLastError());
        return nullptr;
    }
    return OpenWin32FileReader(native, from, failure);
}

bool Win32FileSystem::SameFolder(const std::string& a, const std::string& b) {
    const auto first = FolderIdentity(a);
    const auto second = FolderIdentity(b);
    // Both paths must open as folders, so two missing paths give false, not true; equal serial and
    // index mean the same folder even when it is reached by another spelling or through a link.
    return first && second && first->dwVolumeSerialNumber == second->dwVolumeSerialNumber &&
           first->nFileIndexHigh == second->nFileIndexHigh &&
           first->nFileIndexLow == second->nFileIndexLow;
}

std::optional<FolderId> Win32FileSystem::IdentityOf(const std::string& folder) {
    const auto info = FolderIdentity(folder);
    if (!info) return std::nullopt;
    // The index halves are joined into one number: a high half of 2 and a low half of 5 give
    // 0x200000005.
    return FolderId{info->dwVolumeSerialNumber,
                    (std::uint64_t{info->nFileIndexHigh} << 32) | info->nFileIndexLow};
}

// Each folder above inner, from the path the system resolves it to (links and junctions
// followed), is compared with outer itself.
bool Win32FileSystem::FolderInside(const std::string& inner, const std::string& outer) {
    const auto outerId = IdentityOf(outer);
    // An outer path that does not open as a folder contains nothing.
    if (!outerId) return false;
    const UniqueHandle folder(CreateFileW(LongPath(inner).c_str(), FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                          nullptr));
    if (!folder.Valid()) return false;
    // 32768 wide characters covers the longest path the system allows.
    std::wstring resolved(32768, L'\0');
    const DWORD length = GetFinalPathNameByHandleW(folder.Get(), resolved.data(),
                                                   static_cast<DWORD>(resolved.size()), 0);
    // A length at or above the buffer size is the size the call would have needed, so the path did
    // not fit and the answer is false.
    if (length == 0 || length >= resolved.size()) return false;
    resolved.resize(length);
    // The walk starts at inner's parent, so inner itself is never compared and a folder is not
    // inside itself; for "\\?\C:\a\b" the first folder asked about is "C:\a".
    for (auto cut = resolved.find_last_of(L'\\'); cut != std::wstring::npos && cut > 6;
         cut = resolved.find_last_of(L'\\', cut - 1)) {
        std::wstring above = resolved.substr(0, cut);
        if (above.ends_with(L':')) above += L'\\';  // a drive's root keeps its backslash
        // The resolved text starts with the "\\?\" prefix, which is cut off so IdentityOf gets an
        // ordinary path text.
        if (IdentityOf(Narrow(above.starts_with(L"\\\\?\\") ? above.substr(4) : above)) ==
            outerId) {
            return true;
        }
    }
    return false;
}

// Every Windows volume is asked for names regardless of case; FAT and exFAT keep only their
// range of times.
VolumeTraits Win32FileSystem::TraitsOf(const std::string& folder, bool) {
    VolumeTraits traits;
    // The mayWrite argument is not used.
    traits.ignoresCase = true;
    traits.windowsNames = true;
    traits.deviceNames = true;
    const std::wstring name = FileSystemNameOf(LongPath(folder));
    // Any other file-system name, or none at all, keeps the default time range.
    if (name == L"FAT" || name == L"FAT32" || name == L"exFAT") {
        traits.oldestTime = kFatOldestTime;
        traits.newestTime = kFatNewestTime;
    }
    return traits;
}

bool Win32FileSystem::SetCurrentDirectory(const std::string& path) {
    const std::wstring native = LongPath(path);
    // A path that fails to convert gives false and leaves the current folder as it was.
    return !native.empty() && SetCurrentDirectoryW(native.c_str()) != 0;
}

}  // namespace zarvik3
