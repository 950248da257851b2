#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace toolkit {

/// One row of a list of IFC properties, user properties or library-part parameters. The C++ type of the value decides
/// the type of an IFC property; to the other two, every value but a text is a number.
struct NamedValue {
    NamedValue(std::string rowName, bool flag) : name(std::move(rowName)), value(flag) {}
    NamedValue(std::string rowName, std::int32_t integer) : name(std::move(rowName)), value(std::int64_t{integer}) {}
    NamedValue(std::string rowName, std::int64_t integer) : name(std::move(rowName)), value(integer) {}
    NamedValue(std::string rowName, double real) : name(std::move(rowName)), value(real) {}
    NamedValue(std::string rowName, std::string_view text) : name(std::move(rowName)), value(std::string(text)) {}
    NamedValue(std::string rowName, const char* text) : name(std::move(rowName)), value(std::string(text)) {}

    /// Null when the value is a number.
    const std::string* Text() const { return std::get_if<std::string>(&value); }

    /// Of a value that is no text.
    double Number() const {
        if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            return static_cast<double>(*integer);
        }
        if (const auto* flag = std::get_if<bool>(&value)) {
            return *flag ? 1 : 0;
        }
        return std::get<double>(value);
    }

    std::string name;
    std::variant<bool, std::int64_t, double, std::string> value;
    bool dispensable = false; ///< of a library-part parameter: a refusal costs the element only that parameter
};

using NamedValues = std::vector<NamedValue>;

inline NamedValues MakeDispensable(NamedValues parameters) {
    for (NamedValue& parameter : parameters) {
        parameter.dispensable = true;
    }
    return parameters;
}

inline void Append(NamedValues& list, NamedValues rows) {
    list.insert(list.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
}

/// For rows that are repeated per zone or per end, each time under another prefix.
inline void Append(NamedValues& list, std::string_view prefix, NamedValues rows) {
    for (NamedValue& row : rows) {
        row.name.insert(0, prefix);
    }
    Append(list, std::move(rows));
}

} // namespace toolkit
