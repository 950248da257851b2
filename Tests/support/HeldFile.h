// Windows only.
#pragma once

#include <filesystem>
#include <thread>

namespace support {

/// Holds the file open as a virus scanner or an indexer does: to read it, and without leave to rename or delete it
/// meanwhile. Lets go of it after the given time, and is destroyed only once it has.
class HeldFile {
public:
    HeldFile(const std::filesystem::path& path, double seconds);
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile();

private:
    std::thread release_;
};

} // namespace support
