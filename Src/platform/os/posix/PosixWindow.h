#pragma once

#include "platform/os/System.h"

#include <functional>

namespace os {

/// POSIX has no window system of its own, so here an `os::Window` points at this record, which the host supplies.
struct PosixWindow {
    Rect bounds;
    /// Shows a message box that the window owns. The texts are UTF-8.
    std::function<Answer(const std::string& text, const std::string& caption, MessageStyle style)> showMessage;
};

} // namespace os
