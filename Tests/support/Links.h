#pragma once

#include <filesystem>

namespace support {

/// Makes a symbolic link to a folder. Throws when it fails.
void LinkFolder(const std::filesystem::path& target, const std::filesystem::path& link);

/// False under Wine, which shows a link but has no call that removes it.
bool CanRemoveLinks();

} // namespace support
