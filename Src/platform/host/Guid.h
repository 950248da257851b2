#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace host {

struct API_Guid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    bool IsNull() const { return high == 0 && low == 0; }
    auto operator<=>(const API_Guid&) const = default; // NOLINT(modernize-use-nullptr): it has no pointer
};

/// 36 characters: upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string GuidToText(const API_Guid& guid);

/// The null GUID when the text is not of that form; letter case does not matter.
API_Guid GuidFromText(std::string_view text);

/// Whether the text is of that form, the null GUID's included.
bool IsGuidText(std::string_view text);

} // namespace host

template <>
struct std::hash<host::API_Guid> {
    std::size_t operator()(const host::API_Guid& guid) const noexcept { return guid.high * 31 + guid.low; }
};
