#include "platform/os/System.h"
#include "platform/os/Unicode.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace os {
namespace {

std::string FromNativeFolder(const fs::path& folder) {
    return FromNativePath(folder / "");
}

} // namespace

// Separators are exchanged in UTF-16, where no other character contains one.

fs::path ToNativePath(std::string_view path) {
    std::u16string wide = AnsiToUtf16(path);
    std::ranges::replace(wide, u'\\', u'/');
    return Utf16ToUtf8(wide);
}

std::string FromNativePath(const fs::path& path) {
    std::u16string wide = Utf8ToUtf16(path.native());
    std::ranges::replace(wide, u'/', u'\\');
    return Utf16ToAnsi(wide);
}

std::string GetTempFolder() {
    const char* chosen = std::getenv("TMPDIR");
    return FromNativeFolder(fs::absolute(chosen != nullptr && *chosen != '\0' ? chosen : "/tmp"));
}

std::string GetProgramFolder() {
    return FromNativeFolder(fs::read_symlink("/proc/self/exe").parent_path());
}

std::string GetOwnModulePath() {
    static const char anchor = 0;
    Dl_info module{};
    return dladdr(&anchor, &module) != 0 ? FromNativePath(module.dli_fname) : std::string();
}

bool IsSameFile(const std::string& first, const std::string& second) {
    std::error_code error;
    return fs::equivalent(ToNativePath(first), ToNativePath(second), error);
}

bool RenameFile(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(ToNativePath(from), ToNativePath(to), error);
    return !error;
}

bool DeleteFolderTree(const std::string& folder, bool keepFolder) {
    fs::path root = ToNativePath(folder);
    if (!root.has_filename()) {
        root = root.parent_path(); // a closing slash would resolve a link
    }
    std::error_code error;
    const fs::file_status status = fs::symlink_status(root, error);
    if (fs::is_symlink(status)) {
        return !keepFolder && fs::remove(root, error);
    }
    if (!fs::is_directory(status)) {
        return false;
    }

    std::vector<fs::path> entries;
    for (fs::directory_iterator entry(root, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        entries.push_back(entry->path());
    }
    for (const fs::path& entry : entries) {
        fs::remove_all(entry, error);
    }
    return keepFolder ? fs::is_empty(root, error) : fs::remove(root, error);
}

} // namespace os
