// CP932 texts. The second byte of a character can be "\", "{" or a letter, so these go by characters where it matters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

std::string ConvertAnsiToUtf8(std::string_view text);
std::string ConvertUtf8ToAnsi(std::string_view text);

/// printf into a text of any length, with "." as the decimal point.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

/// Drops leading white space, then line ends and double quotes from both ends, then trailing blanks.
std::string TrimField(std::string_view text);

/// The bytes of the text's first character; a lead byte at the very end is a character by itself.
std::string_view FirstCharacter(std::string_view text);

/// The longest beginning that has at most that many bytes and splits no character.
std::string_view CutToBytes(std::string_view text, std::size_t maxBytes);

/// The pieces between the separators, empty ones included; there is always at least one.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string Replace(std::string_view text, char character, std::string_view replacement);

std::string DoubleBackslashes(std::string_view text);

/// The finite decimal number with which the text begins, after any white space.
std::optional<double> ParseNumber(std::string_view text);

/// The integer with which the text begins, after any white space; 0 when there is none. Saturates.
std::int32_t ParseInteger(std::string_view text);

/// The integer that the text's digits spell when everything else is left out: "D13" gives 13. Saturates.
std::int32_t ParseDigitsToInt(std::string_view text);

} // namespace toolkit
