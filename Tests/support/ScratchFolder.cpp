#include "support/ScratchFolder.h"

#include <fstream>
#include <random>
#include <sstream>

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

void WriteFile(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("cannot read " + file.string());
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
}

} // namespace support
