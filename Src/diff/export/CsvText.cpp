/*
 * Builds the text of an export file in one growing string. Values pass through AddValue, which
 * lets the type held by the variant choose the format and puts a comma behind it, while whole
 * lines go straight to Append. Lines end only through EndLine, so a caller that uses AddValues or
 * BeginNumberedBlock has to close the line itself.
 */
#include "diff/export/CsvText.h"

#include "toolkit/Text.h"

#include <array>
#include <charconv>
#include <limits>

namespace diff {

// Takes off one whole character per round, so a two-byte character counts once: "A柱" has three
// bytes in CP932 and gives 2.
std::uint32_t CountMbcsChars(std::string_view text) {
    std::uint32_t count = 0;
    for (; !text.empty(); ++count) {
        text.remove_prefix(toolkit::FirstCharacter(text).size());
    }
    return count;
}

void AppendReal(std::string& text, double value) {
    constexpr int kDecimals = 6;
    constexpr int kMaxWholeDigits = std::numeric_limits<double>::max_exponent10 + 1;
    // Holds the longest result: a sign, a point, 309 whole digits and 6 decimals. That is why the
    // error code of to_chars is not looked at.
    std::array<char, sizeof("-.") + kMaxWholeDigits + kDecimals> digits{};
    char* const begin = digits.data();
    text.append(begin, std::to_chars(begin, begin + digits.size(), value, std::chars_format::fixed, kDecimals).ptr);
}

void CsvText::AddLine(std::string_view text) {
    Append(text);
    EndLine();
}

void CsvText::AddValues(std::initializer_list<CsvValue> values) {
    for (const CsvValue& value : values) {
        AddValue(value);
    }
}

void CsvText::EndLine() {
    bytes_ += kLineEnd;
}

void CsvText::AddValueLine(std::initializer_list<CsvValue> values) {
    AddValues(values);
    EndLine();
}

void CsvText::AddFields(std::initializer_list<CsvField> fields) {
    // The lead turns into a comma only after a name has been written. Fields A, B and one without
    // a name give "//A,B" above "1,2,3,"; the header has no comma at its end, the values do.
    std::string_view lead = "//";
    for (const CsvField& field : fields) {
        if (!field.name.empty()) {
            bytes_.append(lead).append(field.name);
            lead = ",";
        }
    }
    EndLine();
    for (const CsvField& field : fields) {
        AddValue(field.value);
    }
    EndLine();
}

void CsvText::BeginNumberedBlock(std::string_view title, std::initializer_list<std::string_view> columns,
                                 std::size_t count) {
    AddValue(title);
    // Numbers start at 1. Columns Name and Value with a count of 2 give
    // "Name1,Value1,Name2,Value2," behind the title; a count of 0 leaves the title alone, above a
    // "0,".
    for (std::size_t entry = 1; entry <= count; ++entry) {
        const std::string number = std::to_string(entry);
        for (const std::string_view column : columns) {
            bytes_.append(column).append(number) += ',';
        }
    }
    EndLine();
    AddValue(static_cast<std::int32_t>(count));
}

void CsvText::AddValue(const CsvValue& value) {
    std::visit([this](auto held) { Append(held); }, value);
    bytes_ += ',';
}

void CsvText::Append(std::int32_t value) {
    bytes_ += std::to_string(value);
}

void CsvText::Append(double value) {
    AppendReal(bytes_, value);
}

void CsvText::Append(std::string_view text) {
    // As in any Windows text file, a line feed becomes CR LF inside a value too.
    if (text.find('\n') == std::string_view::npos) { // never the second byte of a character
        bytes_ += text;
    } else {
        bytes_ += toolkit::Replace(text, '\n', kLineEnd);
    }
}

void CsvText::Append(CountedText counted) {
    // The count is taken before line feeds are widened, so "a", a line feed and "b" count as 3
    // although four bytes follow.
    bytes_.append(std::to_string(CountMbcsChars(counted.text))) += ' ';
    Append(counted.text);
}

} // namespace diff
