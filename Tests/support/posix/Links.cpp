/*
 * Makes folder links through the standard library, which throws when it fails.
 */
#include "support/Links.h"

namespace support {

void LinkFolder(const std::filesystem::path& target, const std::filesystem::path& link) {
    std::filesystem::create_directory_symlink(target, link);
}

bool CanRemoveLinks() {
    return true;
}

} // namespace support
