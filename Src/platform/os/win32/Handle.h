#pragma once

#include <memory>

#include <windows.h>

namespace os {

/// Owns a handle of the kernel; empty when the call that should have given one failed.
using Handle = std::unique_ptr<void, decltype(&CloseHandle)>;

inline Handle Own(HANDLE handle) {
    return {handle != INVALID_HANDLE_VALUE ? handle : nullptr, CloseHandle};
}

} // namespace os
