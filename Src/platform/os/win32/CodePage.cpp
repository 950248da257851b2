/*
 * Converts text between code page 932 and UTF-16, whatever code page the system has. The
 * wide-string pair does the work; the u16string pair copies unit by unit, which is exact because
 * wchar_t has 16 bits on Windows.
 */
#include "platform/os/System.h"
#include "platform/os/win32/Wide.h"

#include <windows.h>

namespace os {
namespace {

constexpr UINT kCodePage = 932;

} // namespace

std::wstring AnsiToWide(std::string_view text) {
    // No character takes more UTF-16 units than bytes, so the byte count is room enough. Two
    // double-byte characters start with 4 units and are cut to 2.
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(kCodePage, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                                    static_cast<int>(wide.size())));
    return wide;
}

std::string WideToAnsi(std::wstring_view text) {
    // Without the flag Windows takes a character that looks alike, which in a path names another file.
    std::string ansi(2 * text.size(), '\0');
    // A UTF-16 unit becomes at most two bytes, hence the doubled buffer.
    ansi.resize(WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, text.data(), static_cast<int>(text.size()),
                                    ansi.data(), static_cast<int>(ansi.size()), nullptr, nullptr));
    return ansi;
}

std::u16string AnsiToUtf16(std::string_view text) {
    const std::wstring wide = AnsiToWide(text);
    return {wide.begin(), wide.end()};
}

std::string Utf16ToAnsi(std::u16string_view text) {
    return WideToAnsi(std::wstring(text.begin(), text.end()));
}

} // namespace os
