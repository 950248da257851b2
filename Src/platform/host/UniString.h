#pragma once

#include "platform/os/System.h"

#include <string>
#include <string_view>
#include <utility>

namespace GS {

/// The host's text: UTF-16.
class UniString {
public:
    UniString() = default;
    explicit UniString(std::u16string units) : units_(std::move(units)) {}

    static UniString FromAnsi(std::string_view text) { return UniString(os::AnsiToUtf16(text)); }
    std::string ToAnsi() const { return os::Utf16ToAnsi(units_); }

    const std::u16string& Units() const { return units_; }
    bool operator==(const UniString&) const = default;

private:
    std::u16string units_;
};

} // namespace GS
