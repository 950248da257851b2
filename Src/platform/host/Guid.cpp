#include "platform/host/Guid.h"

#include <charconv>
#include <optional>

namespace host {
namespace {

constexpr std::string_view kPattern = "00000000-0000-0000-0000-000000000000";
constexpr int kDigitsPerHalf = 16;

std::optional<API_Guid> ParseGuid(std::string_view text) {
    if (text.size() != kPattern.size()) {
        return std::nullopt;
    }
    API_Guid guid;
    int digit = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kPattern[i] == '-' && text[i] == '-') {
            continue;
        }
        unsigned value = 0;
        if (kPattern[i] == '-' || std::from_chars(&text[i], &text[i] + 1, value, 16).ec != std::errc()) {
            return std::nullopt;
        }
        std::uint64_t& half = digit++ < kDigitsPerHalf ? guid.high : guid.low;
        half = half << 4 | value;
    }
    return guid;
}

} // namespace

std::string GuidToText(const API_Guid& guid) {
    std::string text(kPattern);
    int digit = 0;
    for (char& character : text) {
        if (character != '-') {
            const std::uint64_t half = digit < kDigitsPerHalf ? guid.high : guid.low;
            character = "0123456789ABCDEF"[(half >> (60 - 4 * (digit % kDigitsPerHalf))) & 0xF];
            ++digit;
        }
    }
    return text;
}

API_Guid GuidFromText(std::string_view text) {
    return ParseGuid(text).value_or(API_Guid());
}

bool IsGuidText(std::string_view text) {
    return ParseGuid(text).has_value();
}

} // namespace host
