#include "support/Links.h"

#include "system/Files.h"
#include "system/System.h"

#include <array>

#include <windows.h>

namespace fs = std::filesystem;

namespace support {
namespace {

template <typename Function>
Function* FindFunction(const char* library, const char* name) {
    return reinterpret_cast<Function*>(standin::SharedLibrary(library).Find(name)); // the system keeps these loaded
}

bool IsWine() {
    return FindFunction<void()>("ntdll.dll", "wine_get_version") != nullptr;
}

/// Wine only pretends to make a link, but it shows one that Linux has made as a reparse point.
void LinkThroughLinux(const fs::path& target, const fs::path& link) {
    const auto toLinuxPath = FindFunction<char*(const wchar_t*)>("kernel32.dll", "wine_get_unix_file_name");
    const auto run = FindFunction<LONG(const char* const*, int)>("ntdll.dll", "__wine_unix_spawnvp");
    const std::array<const char*, 5> command = {"ln", "-s", toLinuxPath(target.c_str()), toLinuxPath(link.c_str())};
    run(command.data(), /*wait=*/1);
}

} // namespace

void LinkFolder(const fs::path& target, const fs::path& link) {
    if (IsWine()) {
        LinkThroughLinux(target, link);
    } else {
        CreateSymbolicLinkW(link.c_str(), target.c_str(),
                            SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    }
    if (!fs::exists(link)) {
        throw std::runtime_error("cannot make the link " + standin::PathToText(link));
    }
}

bool CanRemoveLinks() {
    return !IsWine();
}

} // namespace support
