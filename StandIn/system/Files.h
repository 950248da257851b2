// Texts and files for the stand-ins, whose own texts are UTF-8 while the module's are CP932.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace standin {

std::string FromAnsi(std::string_view text);
std::string ToAnsi(std::string_view text);

/// A path as a person types it.
std::filesystem::path PathFromText(std::string_view text);
std::string PathToText(const std::filesystem::path& path);

/// A path as the module spells it, with backslashes.
std::filesystem::path PathFromModuleText(std::string_view text);
std::string PathToModuleText(const std::filesystem::path& path);

// Both throw when they fail.
std::string ReadFile(const std::filesystem::path& file);
/// Makes the folders on the way too.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace standin
