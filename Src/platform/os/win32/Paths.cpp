#include "platform/os/Clock.h"
#include "platform/os/System.h"
#include "platform/os/win32/Handle.h"
#include "platform/os/win32/Wide.h"

#include <optional>
#include <tuple>
#include <vector>

#include <windows.h>

namespace fs = std::filesystem;

namespace os {
namespace {

constexpr DWORD kLongestPath = 32768;

/// How long a rename waits for another program to let go of the file, and how often it tries meanwhile.
constexpr double kSecondsToWaitOutAHold = 1;
constexpr double kSecondsBetweenAttempts = 0.05;

fs::path GetModuleFile(HMODULE module) {
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetModuleFileNameW(module, path.data(), kLongestPath));
    return path;
}

/// The volume, and the file's number on it.
using FileIdentity = std::tuple<DWORD, DWORD, DWORD>;

std::optional<FileIdentity> Identify(const std::string& path) {
    // Asking for no access succeeds even while another program has the file to itself.
    const Handle file = Own(CreateFileW(ToNativePath(path).c_str(), /*dwDesiredAccess=*/0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION about{};
    if (!file || !GetFileInformationByHandle(file.get(), &about)) {
        return std::nullopt;
    }
    return FileIdentity(about.dwVolumeSerialNumber, about.nFileIndexHigh, about.nFileIndexLow);
}

// mingw's std::filesystem knows no links: it takes a junction for a folder, and remove_all would empty its target.

bool IsFolder(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsLink(DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

/// A virus scanner or an indexer may open a file that was closed a moment ago, and refuse others its use until it is
/// done with it.
bool MayBeABriefHold(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

bool DeleteEntry(const fs::path& entry);

bool DeleteContents(const fs::path& folder) {
    std::error_code error;
    std::vector<fs::path> entries;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        entries.push_back(entry->path());
    }
    bool emptied = !error;
    for (const fs::path& entry : entries) {
        emptied = DeleteEntry(entry) && emptied;
    }
    return emptied;
}

bool DeleteEntry(const fs::path& entry) {
    const DWORD attributes = GetFileAttributesW(entry.c_str());
    if (!IsFolder(attributes)) {
        return DeleteFileW(entry.c_str());
    }
    return (IsLink(attributes) || DeleteContents(entry)) && RemoveDirectoryW(entry.c_str());
}

} // namespace

fs::path ToNativePath(std::string_view path) {
    return AnsiToWide(path);
}

std::string FromNativePath(const fs::path& path) {
    return WideToAnsi(fs::path(path).make_preferred().native());
}

std::string GetTempFolder() {
    std::wstring path(kLongestPath, L'\0');
    path.resize(GetTempPathW(kLongestPath, path.data()));
    return WideToAnsi(path);
}

std::string GetProgramFolder() {
    return FromNativePath(GetModuleFile(nullptr).remove_filename());
}

std::string GetOwnModulePath() {
    static const wchar_t anchor = 0;
    constexpr DWORD kByAddress = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    HMODULE module = nullptr;
    return GetModuleHandleExW(kByAddress, &anchor, &module) ? FromNativePath(GetModuleFile(module)) : std::string();
}

bool IsSameFile(const std::string& first, const std::string& second) {
    // mingw's std::filesystem::equivalent denies it as soon as the two paths begin with different drive letters.
    const auto identity = Identify(first);
    return identity && identity == Identify(second);
}

bool RenameFile(const std::string& from, const std::string& to) {
    const fs::path source = ToNativePath(from);
    const fs::path target = ToNativePath(to);
    const Stopwatch waited;
    while (!MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        // Access is denied for good, too, when a folder has the name.
        if (!MayBeABriefHold(GetLastError()) || IsFolder(GetFileAttributesW(target.c_str())) ||
            waited.Seconds() >= kSecondsToWaitOutAHold) {
            return false;
        }
        Pause(kSecondsBetweenAttempts);
    }
    return true;
}

bool DeleteFolderTree(const std::string& folder, bool keepFolder) {
    fs::path root = ToNativePath(folder);
    if (!root.has_filename()) {
        root = root.parent_path(); // a closing backslash would resolve a link
    }
    const DWORD attributes = GetFileAttributesW(root.c_str());
    if (!IsFolder(attributes)) {
        return false;
    }
    return keepFolder ? !IsLink(attributes) && DeleteContents(root) : DeleteEntry(root);
}

} // namespace os
