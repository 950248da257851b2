/*
 * Gathers the values of one slab or roof into a single table and writes them to its element. The
 * concrete comes first and, for a slab with a section, the bars of both directions and the
 * placement's thicknesses follow. WriteValues then takes the user properties and the IFC
 * properties from that table. The predefined type, the structure kind and the guid are written by
 * calls of their own afterwards.
 */
#include "concrete/SlabProperties.h"

#include "concrete/ValueTable.h"
#include "frame/project/MemberSteps.h"
#include "platform/host/Operations.h"
#include "toolkit/Elements.h"
#include "toolkit/Ifc.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

using namespace data;
using namespace host;
using namespace toolkit;

namespace concrete {
namespace {

/// In the order of `SlabBars`.
const std::array<ValueNames, 6> kGroupNames = {{
    {"上端部", "TOP_END"},
    {"下端部", "BOTTOM_END"},
    {"上中央", "TOP_CENTER"},
    {"下中央", "BOTTOM_CENTER"},
    {"上AX_AY", "TOP_AX_AY"},
    {"下AX_AY", "BOTTOM_AX_AY"},
}};

// Bars and names are paired by index alone, so a change in the order of one must be made in the
// other, and there must be a name for each group.
ValueTable DescribeDirection(const SlabBars& bars) {
    ValueTable table;
    for (std::size_t group = 0; group < bars.size(); ++group) {
        // The names grow from the inside out: "_D1" becomes "TOP_END_D1" here and
        // "SHORT_TOP_END_D1" in DescribeSection.
        Append(table, kGroupNames[group], DescribeBarGroup(bars[group]));
    }
    return table;
}

ValueTable DescribeSection(const SlabSectionRecord& section, const SlabPlacementRecord& placement) {
    ValueTable table = {
        {{"仕上げ重量", "Weight_Finish"}, Truncate(section.finishWeight)},
        {{"配筋タイプ", "Bar_Arrangement"}, TrimField(section.barArrangement)},
        {{"スラブ_ハンチ長", "length_haunch"}, Truncate(section.haunchLength)},
    };
    // For these kinds the IFC data repeat the short direction's bars under the "LONG_" names,
    // while the user properties still show the long bars as recorded.
    const bool sameBothWays = section.arrangementKind == "A" || section.arrangementKind == "1";
    Append(table, {"短辺_", "SHORT_"}, DescribeDirection(section.shortBars));
    // The two lists may need different bars, so the long direction is appended twice. Each time
    // the prefix that is not given keeps the rows out of the other list.
    Append(table, {.property = "長辺_"}, DescribeDirection(section.longBars));
    Append(table, {.ifc = "LONG_"}, DescribeDirection(sameBothWays ? section.shortBars : section.longBars));
    const ValueTable rest = {
        {{"床タイプ", "SlabType"}, ParseInteger(section.typeCode)},
        {{"ふかし厚さ上", "Fukashi_U"}, Truncate(placement.fukashiUp)},
        {{"ふかし厚さ下", "Fukashi_D"}, Truncate(placement.fukashiDown)},
        {{"Canti_Edge_Base1", "Canti_Edge_Base1"}, placement.cantiEdgeBase1},
        {{"Canti_Edge_Base2", "Canti_Edge_Base2"}, placement.cantiEdgeBase2},
        {{"Canti_Edge_Tip1", "Canti_Edge_Tip1"}, placement.cantiEdgeTip1},
        {{"Canti_Edge_Tip2", "Canti_Edge_Tip2"}, placement.cantiEdgeTip2},
    };
    Append(table, rest);
    return table;
}

// The code is compared as it stands, without trimming. Anything but "1" to "8", an empty code
// included, is a BASESLAB.
std::string_view GetPredefinedType(std::string_view typeCode) {
    constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
        {"1", "ROOF"},       {"2", "USERDEFINED"}, {"3", "USERDEFINED"}, {"4", "USERDEFINED"},
        {"5", "NOTDEFINED"}, {"6", "NOTDEFINED"},  {"7", "NOTDEFINED"},  {"8", "LANDING"},
    };
    for (const auto& [code, type] : kTypes) {
        if (code == typeCode) {
            return type;
        }
    }
    return "BASESLAB";
}

/// A slab whose attributes cannot be read is noted as incomplete. One that does not take its type stands without it:
/// a sloped slab is built as a roof, which may not take a slab's type.
void SetPredefinedType(const API_Guid& element, std::string_view type) {
    std::vector<API_IFCAttribute> attributes;
    if (Failed(HostGetIfcAttributes(element, attributes))) {
        NoteIncomplete(element);
        return;
    }
    for (API_IFCAttribute& attribute : attributes) {
        // An attribute without a value is passed over, so a type is replaced here but not
        // introduced.
        if (attribute.hasValue && attribute.name.ToAnsi() == "PredefinedType") {
            attribute.value = GS::UniString::FromAnsi(type);
            HostSetIfcAttribute(element, attribute);
        }
    }
}

} // namespace

void WriteSlabValues(const API_Guid& element, std::string_view sectionTable, const SlabSectionRecord& section,
                     const SlabPlacementRecord& placement) {
    const bool hasSection = sectionTable == "SSSSTA";
    ValueTable table = DescribeConcrete(placement.concreteName);
    table.push_back({{.property = "コンクリート強度(ふかし)"}, TrimField(placement.fukashiConcreteName)});
    // Without a section the element still gets its concrete, structure kind and guid, and the
    // section record is not read.
    if (hasSection) {
        Append(table, DescribeSection(section, placement));
    }
    WriteValues(element, table);
    if (hasSection) {
        SetPredefinedType(element, GetPredefinedType(section.typeCode));
    }
    project::WriteStructureKind(element, {"RC", "床"});
    WriteIfc(element, {{"Structure Type", 2}, {"guid", TrimField(placement.guid)}});
}

} // namespace concrete
