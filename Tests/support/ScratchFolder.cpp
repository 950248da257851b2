#include "support/ScratchFolder.h"

#include "platform/os/System.h"

#include <random>

namespace fs = std::filesystem;

namespace support {

ScratchFolder::ScratchFolder() {
    // Asked once, because tests go on to point the temporary folder into their own scratch folder.
    static const fs::path parent = fs::temp_directory_path();
    std::random_device random;
    do {
        path_ = parent / ("import-test-" + std::to_string(random()));
    } while (!fs::create_directory(path_));
}

ScratchFolder::~ScratchFolder() {
    // Not remove_all: mingw's follows links, and never ends when it meets something that it cannot remove.
    os::DeleteFolderTree(os::FromNativePath(path_), /*keepFolder=*/false);
}

} // namespace support
