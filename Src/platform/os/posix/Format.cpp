#include "platform/os/System.h"

#include <array>
#include <clocale>
#include <cstdio>

namespace os {
namespace {

/// Puts this thread into the "C" locale for a while; the locale of the process, which is the host's, is not touched.
class ClassicLocaleScope {
public:
    ClassicLocaleScope() : classic_(newlocale(LC_ALL_MASK, "C", nullptr)), previous_(uselocale(classic_)) {}
    ClassicLocaleScope(const ClassicLocaleScope&) = delete;
    ClassicLocaleScope& operator=(const ClassicLocaleScope&) = delete;
    ~ClassicLocaleScope() {
        uselocale(previous_);
        freelocale(classic_);
    }

private:
    locale_t classic_;
    locale_t previous_;
};

} // namespace

std::string FormatInvariant(const char* format, std::va_list arguments) {
    const ClassicLocaleScope classicLocale;
    std::array<char, 256> buffer{};
    std::va_list firstTry;
    va_copy(firstTry, arguments);
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, firstTry);
    va_end(firstTry);
    if (length < static_cast<int>(buffer.size())) {
        return {buffer.data(), static_cast<std::size_t>(std::max(length, 0))};
    }
    std::string text(length, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

} // namespace os
