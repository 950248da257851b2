/*
 * Writes IFC properties by building a typed record and passing it to the host through SetProperty.
 * The four typed writers are the base; WriteIfc picks one of them for each row, and the writers
 * for whole groups of values either build rows for it or call a typed writer directly. The C++
 * type given to a value therefore fixes its IFC type. The group writers return nothing, so a
 * refusal shows only in the note that SetProperty leaves.
 */
#include "toolkit/Ifc.h"

#include "platform/host/Operations.h"
#include "toolkit/Elements.h"

using namespace host;

namespace toolkit {
namespace {

// Leaves the value itself unset. The caller must fill the field that matches primitiveType, and
// valueType has to name the same kind.
API_IFCProperty MakeProperty(std::string_view name, const char16_t* valueType, IfcPrimitiveType primitiveType) {
    return {
        .propertySetName = GS::UniString(u"ZRKPropertySet"),
        .name = GS::UniString::FromAnsi(name),
        .valueType = GS::UniString(valueType),
        .primitiveType = primitiveType,
    };
}

/// Every writer ends here, so that an element that the host refuses a property is noted.
HostStatus SetProperty(const API_Guid& element, const API_IFCProperty& property) {
    const HostStatus status = HostSetIfcProperty(element, property);
    if (Failed(status)) {
        NoteIncomplete(element);
    }
    return status;
}

HostStatus WriteRow(const API_Guid& element, const NamedValue& row) {
    // Text has to be ruled out before Number is called, because Number ends in std::get<double>,
    // which throws for a string.
    if (const std::string* text = row.Text()) {
        return WriteIfcText(element, row.name, *text);
    }
    if (const auto* integer = std::get_if<std::int64_t>(&row.value)) {
        return WriteIfcInteger(element, row.name, *integer);
    }
    if (const auto* flag = std::get_if<bool>(&row.value)) {
        return WriteIfcBool(element, row.name, *flag);
    }
    // Only a double gets this far. Integers and flags have to be caught above, since Number would
    // turn them into reals and they would be written as IfcReal.
    return WriteIfcReal(element, row.name, row.Number());
}

} // namespace

HostStatus WriteIfcBool(const API_Guid& element, std::string_view name, bool value) {
    API_IFCProperty property = MakeProperty(name, u"IfcBoolean", IfcPrimitiveType::Boolean);
    property.booleanValue = value;
    return SetProperty(element, property);
}

HostStatus WriteIfcInteger(const API_Guid& element, std::string_view name, std::int64_t value) {
    API_IFCProperty property = MakeProperty(name, u"IfcInteger", IfcPrimitiveType::Integer);
    property.integerValue = value;
    return SetProperty(element, property);
}

HostStatus WriteIfcReal(const API_Guid& element, std::string_view name, double value) {
    API_IFCProperty property = MakeProperty(name, u"IfcReal", IfcPrimitiveType::Real);
    property.realValue = value;
    return SetProperty(element, property);
}

HostStatus WriteIfcText(const API_Guid& element, std::string_view name, std::string_view value) {
    API_IFCProperty property = MakeProperty(name, u"IfcText", IfcPrimitiveType::String);
    property.stringValue = GS::UniString::FromAnsi(value);
    return SetProperty(element, property);
}

bool WriteIfc(const API_Guid& element, const NamedValues& rows) {
    bool allWritten = true;
    for (const NamedValue& row : rows) {
        // WriteRow stands left of the && so that it runs for every row. The other way round, the
        // first refusal would skip all later rows.
        allWritten = !Failed(WriteRow(element, row)) && allWritten;
    }
    return allWritten;
}

void WriteFukashiIfcProperties(const API_Guid& element, const FaceThicknesses& fukashi) {
    // The thicknesses are integers, and the direct call converts them to IfcReal; as rows they
    // would become IfcInteger. The member named all is not written.
    WriteIfcReal(element, "Fukashi_U", fukashi.up);
    WriteIfcReal(element, "Fukashi_D", fukashi.down);
    WriteIfcReal(element, "Fukashi_L", fukashi.left);
    WriteIfcReal(element, "Fukashi_R", fukashi.right);
}

void WriteGridIfcProperties(const API_Guid& element, const GridLineNames& grid) {
    NamedValues rows = {
        {"Grid_Start_X", grid.startX},
        {"Grid_Start_Y", grid.startY},
        {"Grid_End_X", grid.endX},
        {"Grid_End_Y", grid.endY},
    };
    // Each row was built from a string, so Text() is not null here. With four empty names the list
    // ends up empty and the host is not called.
    std::erase_if(rows, [](const NamedValue& row) { return row.Text()->empty(); });
    WriteIfc(element, rows);
}

void WriteJointLengthIfcProperties(const API_Guid& element, double start, double end) {
    WriteIfc(element, {{"Joint_Length_L", start}, {"Joint_Length_R", end}});
}

void WriteJointLength2IfcProperties(const API_Guid& element, double start, double end) {
    WriteIfc(element, {{"Joint_Length_L2", start}, {"Joint_Length_R2", end}});
}

void WriteStructureKindIfcProperties(const API_Guid& element, const StructureKind& kind) {
    // Both values are written even when empty, unlike the grid names.
    WriteIfc(element, {{"構造種別", kind.structure}, {"部位", kind.part}});
}

void WriteWallKindIfcProperties(const API_Guid& element, const StructureKind& kind, std::int32_t wallKind) {
    WriteStructureKindIfcProperties(element, kind);
    WriteIfcInteger(element, "壁種別", wallKind);
}

void WriteWallSlitIfcProperties(const API_Guid& element, const WallSlits& slits) {
    const NamedValues rows = {
        {"Fukashi_L", static_cast<double>(slits.fukashiLeft)},
        {"Fukashi_R", static_cast<double>(slits.fukashiRight)},
        {"Slit_U", slits.up},
        {"Slit_D", slits.down},
        {"Slit_S", slits.start},
        {"Slit_E", slits.end},
        {"Slit_SodeS", slits.wingStart},
        {"Slit_SodeE", slits.wingEnd},
        {"Slit_OpenS", slits.openingStart},
        {"Slit_OpenE", slits.openingEnd},
    };
    WriteIfc(element, rows);
}

} // namespace toolkit
