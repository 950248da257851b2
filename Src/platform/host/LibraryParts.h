// Library parts and their parameters. Parameter names are CP932.
#pragma once

#include "platform/host/Elements.h"
#include "platform/host/Status.h"
#include "platform/host/UniString.h"

#include <string>
#include <variant>
#include <vector>

namespace host {

constexpr std::size_t kMaxParameterNameBytes = 31;
constexpr std::size_t kMaxParameterTextLength = 255;

struct HostLibraryPart {
    std::int32_t index = 0;
    GS::UniString name;
};

/// The codes from 4 to 11, and 13, are further kinds of plain number.
enum class HostParameterType : std::int32_t { Integer = 1, Length = 2, Angle = 3, Text = 12 };

/// A parameter as the host gives it: a length in metres, an angle in radians.
struct HostParameter {
    HostParameterType type = HostParameterType::Integer;
    std::string name;
    double number = 0;
    GS::UniString text;
    bool isArray = false;
    std::int32_t firstDimension = 0;
    std::int32_t secondDimension = 0;
    std::vector<double> arrayValues;
};

/// Every parameter of a part, in the part's order. Goes back through `HostReleaseParameterHandle`.
struct HostParameterList {
    HostHandle handle = 0;
    std::vector<HostParameter> items;
};

/// The sizes that a new object of the part starts with.
struct HostPartSizes {
    double a = 0;
    double b = 0;
};

/// Whose parameters a session edits: those of a placed element, or else the defaults of a library part.
struct HostParameterOwner {
    std::int32_t libraryPart = 0;
    API_Guid element;
    HostElementType elementType = HostElementType::None;
};

/// The host finds the name without regard to case, and takes an angle in degrees.
struct HostParameterChange {
    std::string name;
    std::variant<double, GS::UniString> value;
};

} // namespace host
