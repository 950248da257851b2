// The C runtime of Windows has one locale for the whole process, and that is the host's. So each conversion is printed
// on its own, and in those of reals the locale's decimal point is exchanged afterwards.
#include "platform/os/System.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>

namespace os {
namespace {

constexpr std::size_t kNone = std::string_view::npos;
constexpr std::string_view kConversionLetters = "%csdiouxXpaAeEfFgG";
constexpr std::string_view kRealLetters = "aAeEfFgG";

/// Leaves the arguments where they are: `va_list` is a plain pointer here, passed by value.
std::string Print(const std::string& conversion, std::va_list arguments) {
    std::array<char, 64> buffer{};
    const int length = std::vsnprintf(buffer.data(), buffer.size(), conversion.c_str(), arguments);
    if (length < static_cast<int>(buffer.size())) {
        return {buffer.data(), static_cast<std::size_t>(std::max(length, 0))};
    }
    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, conversion.c_str(), arguments);
    return text;
}

std::string WithFullStop(std::string number) {
    const std::string_view point = std::localeconv()->decimal_point;
    if (const std::size_t found = number.find(point); found != kNone) {
        number.replace(found, point.size(), 1, '.');
    }
    return number;
}

/// The value, and a width or precision given as "*".
std::ptrdiff_t CountArguments(const std::string& conversion) {
    return conversion == "%%" ? 0 : 1 + std::ranges::count(conversion, '*');
}

} // namespace

std::string FormatInvariant(const char* format, std::va_list arguments) {
    std::string text;
    std::string_view rest = format;
    for (;;) {
        const std::size_t start = rest.find('%'); // never the second byte of a character
        text += rest.substr(0, start);
        const std::size_t last = start != kNone ? rest.find_first_of(kConversionLetters, start + 1) : kNone;
        if (last == kNone) {
            return text;
        }
        const std::string conversion(rest.substr(start, last + 1 - start));
        rest.remove_prefix(last + 1);

        const std::string printed = Print(conversion, arguments);
        text += kRealLetters.find(conversion.back()) != kNone ? WithFullStop(printed) : printed;
        for (std::ptrdiff_t left = CountArguments(conversion); left > 0; --left) {
            va_arg(arguments, std::uint64_t); // on 64-bit Windows an argument of any type takes eight bytes
        }
    }
}

} // namespace os
