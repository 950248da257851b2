/*
 * Converts texts between UTF-8 and the ANSI code page by way of UTF-16, and reads and writes whole
 * files as bytes.
 */
#include "system/Files.h"

#include "platform/os/System.h"
#include "platform/os/Unicode.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace standin {

std::string FromAnsi(std::string_view text) {
    return os::Utf16ToUtf8(os::AnsiToUtf16(text));
}

std::string ToAnsi(std::string_view text) {
    return os::Utf16ToAnsi(os::Utf8ToUtf16(text));
}

fs::path PathFromText(std::string_view text) {
    // A `u8string` is taken as UTF-8 on every platform; a plain string would be read in the native
    // encoding.
    return std::u8string(text.begin(), text.end());
}

std::string PathToText(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

fs::path PathFromModuleText(std::string_view text) {
    return os::ToNativePath(ToAnsi(text));
}

std::string PathToModuleText(const fs::path& path) {
    return FromAnsi(os::FromNativePath(path));
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + PathToText(file));
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    // Made absolute first, since a bare file name has an empty parent.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so the check below also catches bytes that could not be written
    // at the end.
    stream.close();
    if (!stream) {
        throw std::runtime_error("cannot write " + PathToText(file));
    }
}

} // namespace standin
