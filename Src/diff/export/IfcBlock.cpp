/*
 * Gathers an element's IFC properties and attributes into one list of records and writes that list
 * as a numbered block. Reading filters as it goes: values without a form in the files, properties
 * that the host maintains and attributes without a value never become records. Attributes are read
 * only after the properties have succeeded, and a failure of either is passed on in the status of
 * the data.
 */
#include "diff/export/IfcBlock.h"

#include "platform/host/Operations.h"

#include <algorithm>
#include <optional>

using namespace host;

namespace diff {
namespace {

// These sets and the names below are compared as prefixes, so a longer name that begins with one
// of them matches too.
constexpr std::string_view kCommonSets[] = {
    "Pset_BeamCommon", "Pset_ColumnCommon", "Pset_WallCommon",
    "Pset_DoorCommon", "Pset_WindowCommon", "Pset_SlabCommon",
};
constexpr std::string_view kIdentifyingNames[] = {"Reference", "Name", "GlobalId", "Tag", "ObjectType"};

bool StartsWithAny(std::string_view text, std::span<const std::string_view> prefixes) {
    return std::ranges::any_of(prefixes, [&](std::string_view prefix) { return text.starts_with(prefix); });
}

/// Drops the properties that the host maintains by itself.
bool KeepIfcProperty(const IfcPropertyRecord& record) {
    // In this set only the names that begin with "Renovation Status" are dropped. The return keeps
    // the set away from the rule below.
    if (record.propertySetName.starts_with("AC_Pset_RenovationAndPhasing")) {
        return !record.name.starts_with("Renovation Status");
    }
    // A property is dropped only when both its set and its name match. "Reference" in
    // Pset_WallCommon goes, while "IsExternal" in that set and "Reference" in a set of another
    // name stay.
    return !StartsWithAny(record.propertySetName, kCommonSets) || !StartsWithAny(record.name, kIdentifyingNames);
}

/// Nothing for a value that the files have no form for.
std::optional<IfcPropertyRecord::Value> ValueOf(const API_IFCProperty& property) {
    if (property.kind != IfcPropertyKind::SingleValue) {
        return std::nullopt;
    }
    switch (property.primitiveType) {
    case IfcPrimitiveType::Integer:
        return property.integerValue;
    case IfcPrimitiveType::Real:
        return property.realValue;
    case IfcPrimitiveType::Boolean:
        return property.booleanValue;
    case IfcPrimitiveType::String:
        return property.stringValue.ToAnsi();
    default:
        return std::nullopt;
    }
}

HostStatus ReadProperties(const API_Guid& element, IfcData& data) {
    std::vector<API_IFCProperty> properties;
    if (const HostStatus status = HostGetIfcProperties(element, properties); Failed(status)) {
        return status;
    }
    for (const API_IFCProperty& property : properties) {
        // Not const, because the value is moved into the record below.
        auto value = ValueOf(property);
        if (!value) {
            continue;
        }
        IfcPropertyRecord record = {property.propertySetName.ToAnsi(), property.name.ToAnsi(),
                                    property.valueType.ToAnsi(), std::move(*value)};
        if (KeepIfcProperty(record)) {
            data.records.push_back(std::move(record));
        }
    }
    return HostError::None;
}

HostStatus ReadAttributes(const API_Guid& element, IfcData& data) {
    std::vector<API_IFCAttribute> attributes;
    if (const HostStatus status = HostGetIfcAttributes(element, attributes); Failed(status)) {
        return status;
    }
    for (const API_IFCAttribute& attribute : attributes) {
        if (!attribute.hasValue) {
            continue;
        }
        // The GlobalId leaves only a flag, which is true when its text is not empty.
        // WriteObjectCsv uses it to decide whether an object is written at all.
        if (attribute.name.Units() == u"GlobalId") {
            data.hasGlobalId = !attribute.value.Units().empty();
        } else {
            // The set and the value type stay empty. Attribute Name with the value C1 is later
            // written as ",Name,,String,2 C1,".
            data.records.push_back({.name = attribute.name.ToAnsi(), .value = attribute.value.ToAnsi()});
        }
    }
    return HostError::None;
}

void WriteTypedValue(CsvText& csv, const IfcPropertyRecord::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        // For example, 4294967301 is 2^32 + 5 and is written as 5.
        csv.AddValues({"Integer", static_cast<std::int32_t>(*integer)}); // the files hold the low 32 bits
    } else if (const auto* real = std::get_if<double>(&value)) {
        csv.AddValues({"Double", *real});
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        // The flag is held as an integer in the CsvValue, so it is written as 1 or 0.
        csv.AddValues({"Bool", *flag});
    } else {
        csv.AddValues({"String", CountedText{std::get<std::string>(value)}});
    }
}

} // namespace

IfcData ReadIfcData(const API_Guid& element) {
    IfcData data;
    data.status = ReadProperties(element, data);
    // After a refused property read the attributes are not asked for, which also keeps the first
    // failure from being overwritten.
    if (!Failed(data.status)) {
        data.status = ReadAttributes(element, data);
    }
    return data;
}

void WriteIfcBlock(CsvText& csv, const IfcData& data) {
    // The five column names must match what the loop adds for each record: three texts here and
    // two values from WriteTypedValue. Changing one side alone would shift every later value
    // against its header.
    csv.BeginNumberedBlock("//IFCプロパティ", {"PropertySetName", "Name", "ValueType", "Type", "Value"},
                           data.records.size());
    for (const IfcPropertyRecord& record : data.records) {
        csv.AddValues({record.propertySetName, record.name, record.valueType});
        WriteTypedValue(csv, record.value);
    }
    // Closes the value line that BeginNumberedBlock left open, also when there are no records and
    // it holds only "0,".
    csv.EndLine();
}

} // namespace diff
