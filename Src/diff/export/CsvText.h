// The text of the export files. The comparison program reads it, so every byte is fixed: CP932, CR LF on any system,
// a comma behind every value, and no quoting.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace diff {

constexpr std::string_view kLineEnd = "\r\n";

/// A text that is written behind the number of its characters, which lets the reader get past a comma in it.
struct CountedText {
    std::string_view text;
};

/// Its type picks the format: an integer or flag as "%d", a real as "%f".
using CsvValue = std::variant<std::int32_t, double, std::string_view, CountedText>;

/// A column of a value line. Those without a name, which can only be the last, are missing from the header line.
struct CsvField {
    std::string_view name;
    CsvValue value;
};

/// A code of the host, as its number.
template <typename Enum>
constexpr std::int32_t Code(Enum code) {
    return static_cast<std::int32_t>(code);
}

std::uint32_t CountMbcsChars(std::string_view text);

/// "%f", with "." whatever the locale.
void AppendReal(std::string& text, double value);

class CsvText {
public:
    /// A header, a count that has no comma, or an empty line.
    void AddLine(std::string_view text);

    /// Continues the current line.
    void AddValues(std::initializer_list<CsvValue> values);
    void EndLine();
    void AddValueLine(std::initializer_list<CsvValue> values);

    /// Two lines: the header of the fields' names, and their values.
    void AddFields(std::initializer_list<CsvField> fields);

    /// Writes the header line of a block of `count` entries, which names the columns of each with its number, and
    /// starts the value line with the count. The caller adds the entries' values and ends the line.
    void BeginNumberedBlock(std::string_view title, std::initializer_list<std::string_view> columns, std::size_t count);

    const std::string& Bytes() const { return bytes_; }
    /// Keeps the memory for the next text.
    void Clear() { bytes_.clear(); }

private:
    void AddValue(const CsvValue& value);
    void Append(std::int32_t value);
    void Append(double value);
    void Append(std::string_view text);
    void Append(CountedText counted);

    std::string bytes_;
};

} // namespace diff
