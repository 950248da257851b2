#include "platform/os/Files.h"

#include "platform/os/System.h"

#include <array>
#include <fstream>

namespace os {

bool PathExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(ToNativePath(path), error);
}

bool RemoveFile(const std::string& path) {
    std::error_code error;
    std::filesystem::remove(ToNativePath(path), error);
    return !error;
}

bool MakeFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::create_directory(ToNativePath(path), error);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream file(ToNativePath(path), std::ios::binary);
    std::string bytes;
    std::array<char, 4096> block{};
    while (file.read(block.data(), block.size()) || file.gcount() > 0) {
        bytes.append(block.data(), file.gcount());
    }
    if (!file.is_open() || file.bad()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace os
