// A per-user value is a file that holds one decimal number; its key is a folder below XDG_CONFIG_HOME.
#include "platform/os/System.h"

#include <cstdlib>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace os {
namespace {

// The base folder is XDG_CONFIG_HOME, else .config below HOME; a variable that is set but empty
// counts as unset. With neither there is no path, so a read gives 0 and a write does nothing.
std::optional<fs::path> FindValueFile(const std::string& key, const std::string& name) {
    const fs::path file = ToNativePath(key) / ToNativePath(name);
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
        return config / file;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".config" / file;
    }
    return std::nullopt;
}

} // namespace

std::uint32_t ReadUserValue(const std::string& key, const std::string& name) {
    std::uint32_t value = 0;
    if (const auto file = FindValueFile(key, name)) {
        // A file that is missing or holds no number leaves 0.
        std::ifstream(*file) >> value;
    }
    return value;
}

void WriteUserValue(const std::string& key, const std::string& name, std::uint32_t value) {
    if (const auto file = FindValueFile(key, name)) {
        std::error_code error;
        // The stream creates the file but not its folders, so they have to exist first. The error
        // code keeps a failure here from throwing.
        fs::create_directories(file->parent_path(), error);
        std::ofstream(*file) << std::to_string(value) << '\n';
    }
}

} // namespace os
