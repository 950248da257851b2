#include "support/ScratchFolder.h"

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
    std::error_code error;
    fs::remove_all(path_, error);
}

} // namespace support
