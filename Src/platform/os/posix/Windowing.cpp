/*
 * Serves the window calls on POSIX, where a Window is a pointer to a PosixWindow that holds its
 * own bounds and shows its own messages.
 */
#include "platform/os/System.h"
#include "platform/os/Unicode.h"
#include "platform/os/posix/PosixWindow.h"

#include <cstdio>

namespace os {

Rect GetWindowBounds(Window window) {
    return window != nullptr ? static_cast<const PosixWindow*>(window)->bounds : Rect{};
}

Answer ShowMessageBox(Window owner, const std::string& text, const std::string& caption, MessageStyle style) {
    const std::string utf8Text = Utf16ToUtf8(AnsiToUtf16(text));
    const std::string utf8Caption = Utf16ToUtf8(AnsiToUtf16(caption));
    if (owner != nullptr) {
        return static_cast<const PosixWindow*>(owner)->showMessage(utf8Text, utf8Caption, style);
    }
    std::fprintf(stderr, "[%s]\n%s\n", utf8Caption.c_str(), utf8Text.c_str());
    // Without an owner nobody can press a button, so a question counts as answered with Yes.
    return style == MessageStyle::Question ? Answer::Yes : Answer::Ok;
}

void PumpMessages() {
    // A thread has no message queue here.
}

} // namespace os
