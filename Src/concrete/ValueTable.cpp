/*
 * Builds and splits the tables from which a member's values are written. The Describe functions
 * give rows with short names, and Append puts prefixes before these as the rows move up into
 * larger tables. ListValues then draws one list from the finished table, leaving out the rows that
 * have no name in it.
 */
#include "concrete/ValueTable.h"

#include "frame/project/MemberSteps.h"
#include "toolkit/Ifc.h"
#include "toolkit/Properties.h"
#include "toolkit/Text.h"

using namespace data;
using namespace toolkit;

namespace concrete {

// The rows must come from another table, as a vector cannot take in a range of its own elements.
void Append(ValueTable& table, const ValueTable& rows) {
    table.insert(table.end(), rows.begin(), rows.end());
}

void Append(ValueTable& table, const ValueNames& prefixes, const ValueTable& rows) {
    for (const ValueRow& row : rows) {
        ValueNames& names = table.emplace_back(row).names;
        for (const auto list : {&ValueNames::property, &ValueNames::ifc, &ValueNames::parameter}) {
            // Both parts must be there. A prefix alone would otherwise give a name to a row that
            // had left itself out of the list.
            const bool listed = !(prefixes.*list).empty() && !(names.*list).empty();
            names.*list = listed ? prefixes.*list + names.*list : std::string();
        }
    }
}

NamedValues ListValues(const ValueTable& table, std::string ValueNames::*list) {
    NamedValues values;
    for (const ValueRow& row : table) {
        if (!(row.names.*list).empty()) {
            // The name is set on the copy, so the table's value stays unnamed and can serve the
            // next list.
            values.emplace_back(row.value).name = row.names.*list;
        }
    }
    return values;
}

void WriteValues(const host::API_Guid& element, const ValueTable& table) {
    WriteProperties(element, ListValues(table, &ValueNames::property));
    WriteIfc(element, ListValues(table, &ValueNames::ifc));
}

ValueTable DescribeConcrete(std::string_view concreteName) {
    return {
        {{.property = "コンクリート強度"}, TrimField(concreteName)},
        {{.ifc = "strength_concrete"}, project::GetConcreteStrength(concreteName)},
    };
}

ValueTable DescribeDiameters(const BarGroup& bars) {
    return {
        {{"太径", "_D1"}, ParseDigitsToInt(bars.diameter1)},
        {{"細径", "_D2"}, ParseDigitsToInt(bars.diameter2)},
    };
}

ValueTable DescribePitch(const BarGroup& bars) {
    return {ValueRow({"ピッチ", "_pitch"}, bars.pitch)};
}

ValueTable DescribeBarGroup(const BarGroup& bars) {
    ValueTable table = DescribeDiameters(bars);
    Append(table, DescribePitch(bars));
    return table;
}

NamedValues ListFaces(std::string_view stem, const Faces& faces) {
    const FaceThicknesses whole = faces.Truncated();
    NamedValues values;
    toolkit::Append(values, stem, {{"_U", whole.up}, {"_D", whole.down}, {"_L", whole.left}, {"_R", whole.right}});
    return values;
}

} // namespace concrete
