#include "platform/os/Unicode.h"

#include <array>

namespace os {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t code) {
    return code >= kFirstHighSurrogate && code <= kLastSurrogate;
}

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    if (lead < 0xC0 || lead >= 0xF8) {
        return kReplacement;
    }
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t code = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return kReplacement;
        }
        code = (code << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, kFirstSupplementary};
    return code < kSmallest[following] || code > kLastCodePoint || IsSurrogate(code) ? kReplacement : code;
}

char32_t TakeCharacter(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(first)) {
        return first;
    }
    if (first >= kFirstLowSurrogate || text.empty() || text.front() < kFirstLowSurrogate ||
        text.front() > kLastSurrogate) {
        return kReplacement;
    }
    const char32_t second = text.front();
    text.remove_prefix(1);
    return kFirstSupplementary + ((first - kFirstHighSurrogate) << 10) + (second - kFirstLowSurrogate);
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        if (code < kFirstSupplementary) {
            result += static_cast<char16_t>(code);
        } else {
            result += static_cast<char16_t>(kFirstHighSurrogate + ((code - kFirstSupplementary) >> 10));
            result += static_cast<char16_t>(kFirstLowSurrogate + (code & 0x3FF));
        }
    }
    return result;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    constexpr std::array<char32_t, 4> kLeadBits = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const char32_t code = TakeCharacter(text);
        const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < kFirstSupplementary ? 2 : 3;
        result += static_cast<char>(kLeadBits[following] | (code >> (6 * following)));
        for (int i = following - 1; i >= 0; --i) {
            result += static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
        }
    }
    return result;
}

} // namespace os
