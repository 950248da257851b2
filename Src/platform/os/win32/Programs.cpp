/*
 * Starts programs and opens documents through the Windows shell, after widening the CP932
 * arguments. RunProgram blocks until the program has ended, while OpenDocument neither waits nor
 * reports a result.
 */
#include "platform/os/System.h"
#include "platform/os/win32/Handle.h"
#include "platform/os/win32/Wide.h"

#include <windows.h>

#include <shellapi.h>

namespace os {

bool RunProgram(Window owner, const std::string& path, const std::string& parameters) {
    // The request holds bare pointers, so both strings need names that outlive the call.
    const std::wstring widePath = AnsiToWide(path);
    const std::wstring wideParameters = AnsiToWide(parameters);
    SHELLEXECUTEINFOW request = {
        .cbSize = sizeof request,
        .fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI, // no message box for a missing program
        .hwnd = static_cast<HWND>(owner),
        .lpVerb = L"open",
        .lpFile = widePath.c_str(),
        .lpParameters = wideParameters.c_str(),
        .lpDirectory = L"",
        .nShow = SW_SHOWNORMAL,
    };
    if (!ShellExecuteExW(&request)) {
        return false;
    }
    // The mask makes the process handle ours to close. It may be null even after success, which
    // gives false. The exit code is not looked at.
    const Handle process = Own(request.hProcess);
    return process && WaitForSingleObject(process.get(), INFINITE) == WAIT_OBJECT_0;
}

void OpenDocument(const std::string& path) {
    ShellExecuteW(nullptr, L"open", AnsiToWide(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace os
