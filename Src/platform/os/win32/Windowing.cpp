/*
 * Carries out the window calls with the Windows API: a Window is cast to HWND, CP932 text is
 * widened, and the pressed button becomes an Answer.
 */
#include "platform/os/System.h"
#include "platform/os/win32/Wide.h"

#include <windows.h>

namespace os {
namespace {

UINT ToFlags(MessageStyle style) {
    switch (style) {
    case MessageStyle::Information:
        return MB_ICONINFORMATION | MB_OK;
    case MessageStyle::Warning:
        return MB_ICONEXCLAMATION | MB_OK;
    case MessageStyle::Question:
        return MB_ICONINFORMATION | MB_YESNO;
    }
    return MB_OK;
}

} // namespace

Rect GetWindowBounds(Window window) {
    RECT bounds{};
    // Fails for a null window or one already destroyed; the caller then gets an empty Rect.
    if (!GetWindowRect(static_cast<HWND>(window), &bounds)) {
        return {};
    }
    return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

Answer ShowMessageBox(Window owner, const std::string& text, const std::string& caption, MessageStyle style) {
    const int button =
        MessageBoxW(static_cast<HWND>(owner), AnsiToWide(text).c_str(), AnsiToWide(caption).c_str(), ToFlags(style));
    // Whatever is neither Yes nor No ends as Ok, including the 0 of a box that could not be shown.
    return button == IDYES ? Answer::Yes : button == IDNO ? Answer::No : Answer::Ok;
}

void PumpMessages() {
    MSG message{};
    // The null window takes in all windows of the calling thread. Peeking returns once the queue
    // is empty, where GetMessageW would wait.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace os
