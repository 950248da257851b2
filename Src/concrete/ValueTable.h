// A member's values reach the project as user properties, as IFC properties or as library-part parameters, under
// another name each time. One table gives all three lists. The names are a format that other programs read, misspelt
// ones included.
#pragma once

#include "data/FieldGroups.h"
#include "platform/host/Guid.h"
#include "toolkit/NamedValue.h"

namespace concrete {

/// An empty name leaves the value out of that list.
struct ValueNames {
    std::string property;
    std::string ifc;
    std::string parameter;
};

struct ValueRow {
    template <typename Value>
    ValueRow(ValueNames rowNames, const Value& rowValue) : names(std::move(rowNames)), value({}, rowValue) {}

    ValueNames names;
    toolkit::NamedValue value; ///< without a name of its own
};

using ValueTable = std::vector<ValueRow>;

void Append(ValueTable& table, const ValueTable& rows);

/// For rows that are repeated per zone, end or layer. An empty prefix leaves them out of that list.
void Append(ValueTable& table, const ValueNames& prefixes, const ValueTable& rows);

/// One of the three lists, in the table's order.
toolkit::NamedValues ListValues(const ValueTable& table, std::string ValueNames::*list);

/// The user properties, and then the IFC properties.
void WriteValues(const host::API_Guid& element, const ValueTable& table);

// Rows that several kinds of member have.

/// The whole name as a user property, and the strength alone as an IFC property.
ValueTable DescribeConcrete(std::string_view concreteName);

/// Of a wall or slab: the two diameters, as numbers.
ValueTable DescribeDiameters(const data::BarGroup& bars);
ValueTable DescribePitch(const data::BarGroup& bars);
/// Both of the above.
ValueTable DescribeBarGroup(const data::BarGroup& bars);

/// The stem followed by "_U", "_D", "_L" and "_R", in whole millimetres.
toolkit::NamedValues ListFaces(std::string_view stem, const data::Faces& faces);

} // namespace concrete
