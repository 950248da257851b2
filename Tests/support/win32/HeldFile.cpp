/*
 * Opens a file with restricted sharing and hands the handle to a thread that closes it after the
 * delay.
 */
#include "support/HeldFile.h"

#include "system/Files.h"

#include <chrono>
#include <stdexcept>

#include <windows.h>

namespace support {

HeldFile::HeldFile(const std::filesystem::path& path, double seconds) {
    // FILE_SHARE_DELETE is left out on purpose: without it Windows refuses others a rename or
    // deletion while the handle is open.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        throw std::runtime_error("cannot open " + standin::PathToText(path));
    }
    release_ = std::thread([file, seconds] {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        CloseHandle(file);
    });
}

HeldFile::~HeldFile() {
    release_.join();
}

} // namespace support
