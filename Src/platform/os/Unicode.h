#pragma once

#include <string>
#include <string_view>

namespace os {

// In both directions, whatever is malformed becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

/// Whether the byte opens a double-byte CP932 character. The byte after it may look like "\", "{" or a letter.
constexpr bool IsLeadByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
}

} // namespace os
