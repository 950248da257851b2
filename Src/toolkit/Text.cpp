/*
 * Converts, cuts, splits and parses CP932 texts. Where a byte could be the second half of a
 * character, the code steps over whole characters with the help of the lead-byte test. `Replace`
 * and `DoubleBackslashes` are built on `Split`, `CutToBytes` on `FirstCharacter`, and the number
 * parsers on `TakeSign`, which shortens the view it is given.
 */
#include "toolkit/Text.h"

#include "platform/os/System.h"
#include "platform/os/Unicode.h"
#include "toolkit/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <iterator>

namespace toolkit {
namespace {

// None of these bytes can be the second of a double-byte character.
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kLineEndsAndQuotes = "\n\r\"";

std::string_view DropLeading(std::string_view text, std::string_view characters) {
    // When nothing remains the search gives `npos`, which is brought down to the size because
    // `substr` throws for a start past the end.
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view DropTrailing(std::string_view text, std::string_view characters) {
    // When nothing remains, `npos + 1` wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

bool IsAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

/// Takes leading white space and a sign off the text, and gives the sign.
double TakeSign(std::string_view& text) {
    text = DropLeading(text, kWhiteSpace);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    return negative ? -1 : 1;
}

} // namespace

std::string ConvertAnsiToUtf8(std::string_view text) {
    return IsAscii(text) ? std::string(text) : os::Utf16ToUtf8(os::AnsiToUtf16(text));
}

std::string ConvertUtf8ToAnsi(std::string_view text) {
    return IsAscii(text) ? std::string(text) : os::Utf16ToAnsi(os::Utf8ToUtf16(text));
}

std::string Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = os::FormatInvariant(format, arguments);
    va_end(arguments);
    return text;
}

std::string TrimField(std::string_view text) {
    // Blanks just inside an opening quote stay, while those before a closing quote go: `" D13 "`
    // in quotes gives ` D13`.
    text = DropLeading(DropLeading(text, kWhiteSpace), kLineEndsAndQuotes);
    return std::string(DropTrailing(DropTrailing(text, kLineEndsAndQuotes), " "));
}

std::string_view FirstCharacter(std::string_view text) {
    return text.substr(0, !text.empty() && os::IsLeadByte(text.front()) ? 2 : 1);
}

std::string_view CutToBytes(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    std::size_t length = 0;
    // The text is longer than `maxBytes` here, so `next` is inside it and each step advances. Two
    // double-byte characters cut to 3 bytes take `next` through 0, 2 and 4, and `length` stays at
    // 2.
    for (std::size_t next = 0; next <= maxBytes; next += FirstCharacter(text.substr(next)).size()) {
        length = next;
    }
    return text.substr(0, length);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    // Only bytes from 0x40 on follow a lead byte, so a lower separator counts even in a text that was cut badly.
    const bool mayBeSecondByte = separator >= 0x40;
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            pieces.push_back(text.substr(start, i - start));
            start = i + 1;
        } else if (mayBeSecondByte && os::IsLeadByte(text[i])) {
            // Steps over the second byte, which would otherwise be taken for a separator when it
            // has the same value.
            ++i;
        }
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string Replace(std::string_view text, char character, std::string_view replacement) {
    std::string result;
    // Empty for the first piece, so the replacement goes only between pieces.
    std::string_view joint;
    for (const std::string_view piece : Split(text, character)) {
        result.append(joint).append(piece);
        joint = replacement;
    }
    return result;
}

std::string DoubleBackslashes(std::string_view text) {
    return Replace(text, '\\', "\\\\");
}

std::optional<double> ParseNumber(std::string_view text) {
    const double sign = TakeSign(text);
    double magnitude = 0;
    // The check of the first character keeps out a second sign and words such as "inf", which
    // `from_chars` would accept. Text after the number is ignored, so "12.5mm" gives 12.5; a
    // number out of range gives nothing.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.') ||
        std::from_chars(text.data(), text.data() + text.size(), magnitude).ec != std::errc()) {
        return std::nullopt;
    }
    return sign * magnitude;
}

std::int32_t ParseInteger(std::string_view text) {
    const double sign = TakeSign(text);
    // A double, so that a long run of digits cannot overflow an integer before `Truncate`.
    double magnitude = 0;
    for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1)) {
        magnitude = magnitude * 10 + (text.front() - '0');
    }
    return Truncate(sign * magnitude);
}

std::int32_t ParseDigitsToInt(std::string_view text) {
    std::string digits;
    // A minus sign is dropped and separate numbers run together: "D13-2" gives 132.
    std::ranges::copy_if(text, std::back_inserter(digits), IsDigit);
    return ParseInteger(digits);
}

} // namespace toolkit
