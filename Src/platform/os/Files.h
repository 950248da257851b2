// File operations on the module's paths (see System.h); the same code on either system.
#pragma once

#include <optional>
#include <string>

namespace os {

bool PathExists(const std::string& path);

/// True when nothing is left at the path, also when nothing was there.
bool RemoveFile(const std::string& path);

/// True only when this call made the folder, which is therefore empty.
bool MakeFolder(const std::string& path);

/// The file's bytes; nothing when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

} // namespace os
