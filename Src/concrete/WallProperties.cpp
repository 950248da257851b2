/*
 * Describes a wall's section and placement and writes them in two steps, first the user properties
 * and then the IFC properties. Both steps build the same section table and draw their own list
 * from it, which lets the caller stop after the first. The table has one of two forms, a single
 * layer of bars or an outer and an inner layer in three zones. Grid lines, slits, side types and
 * wall kind come from the placement and are written beside the table.
 */
#include "concrete/WallProperties.h"

#include "concrete/ValueTable.h"
#include "frame/project/MemberSteps.h"
#include "platform/host/Operations.h"
#include "toolkit/Ifc.h"
#include "toolkit/Numbers.h"
#include "toolkit/Properties.h"
#include "toolkit/Text.h"

using namespace data;
using namespace host;
using namespace toolkit;

namespace concrete {
namespace {

struct NamedGroup {
    ValueNames names;
    // Only a reference, so the bars must outlive the group. The tables made from it hold values
    // and may be kept.
    const BarGroup& bars;
};

/// The user properties have all the diameters before the pitches; the IFC properties go group by group.
void AppendLayer(ValueTable& table, const std::vector<NamedGroup>& layer) {
    // For the groups 縦筋 and 横筋 the user properties run 縦筋太径, 縦筋細径, 横筋太径, 横筋細径, 縦筋ピッチ, 横筋ピッチ.
    for (const auto describe : {DescribeDiameters, DescribePitch}) {
        for (const NamedGroup& group : layer) {
            Append(table, {.property = group.names.property}, describe(group.bars));
        }
    }
    // Here the order is VERTICAL_D1, VERTICAL_D2, VERTICAL_pitch and then the same for HORIZONTAL.
    // Each pass gives one prefix only, so no value is listed twice.
    for (const NamedGroup& group : layer) {
        Append(table, {.ifc = group.names.ifc}, DescribeBarGroup(group.bars));
    }
}

/// A wall with bars of its own at either face, each direction in three zones.
ValueTable DescribeTwoLayers(const WallSectionRecord& section, std::string_view wallType,
                             const std::array<BarGroup, 12>& groups) {
    ValueTable table = {
        {{"配筋タイプ", "Bar_Arrangement"}, TrimField(section.barArrangement)},
        {{"床板", "WTYP"}, wallType},
        {{"地下外壁フラグ(0=false/1=true)", "OW"}, 1},
    };
    // The horizontal zones are b1 to b3 in the user properties but a1 to a3 in the IFC names, so
    // one cannot be derived from the other.
    const std::vector<NamedGroup> outside = {
        {{"外側_縦筋a1", "VERTICAL_OUTSIDE_a1"}, groups[0]},   {{"外側_縦筋a2", "VERTICAL_OUTSIDE_a2"}, groups[1]},
        {{"外側_縦筋a3", "VERTICAL_OUTSIDE_a3"}, groups[2]},   {{"外側_横筋b1", "HORIZONTAL_OUTSIDE_a1"}, groups[3]},
        {{"外側_横筋b2", "HORIZONTAL_OUTSIDE_a2"}, groups[4]}, {{"外側_横筋b3", "HORIZONTAL_OUTSIDE_a3"}, groups[5]},
    };
    const std::vector<NamedGroup> inside = {
        {{"内側_縦筋a1", "VERTICAL_INSIDE_a1"}, groups[6]},    {{"内側_縦筋a2", "VERTICAL_INSIDE_a2"}, groups[7]},
        {{"内側_縦筋a3", "VERTICAL_INSIDE_a3"}, groups[8]},    {{"内側_横筋b1", "HORIZONTAL_INSIDE_a1"}, groups[9]},
        {{"内側_横筋b2", "HORIZONTAL_INSIDE_a2"}, groups[10]}, {{"内側_横筋b3", "HORIZONTAL_INSIDE_a3"}, groups[11]},
    };
    AppendLayer(table, outside);
    AppendLayer(table, inside);
    return table;
}

/// An ordinary wall has the same bars in all three zones.
std::array<BarGroup, 12> RepeatPerZone(const WallSectionRecord& section) {
    std::array<BarGroup, 12> groups;
    auto next = groups.begin();
    // This order has to match the indices that DescribeTwoLayers reads. Four kinds of bars, three
    // times each, fill the twelve places exactly.
    for (const BarGroup& bars :
         {section.vertical, section.horizontal, section.verticalInside, section.horizontalInside}) {
        next = std::fill_n(next, 3, bars);
    }
    return groups;
}

// Reads only the section's vertical and horizontal bars, not the inside ones. The 床板 row has a
// name but an empty value, so the user property is still listed.
ValueTable DescribeOneLayer(const WallSectionRecord& section) {
    ValueTable table = {
        {{"仕上げ重量", "Weight_Finish"}, Truncate(section.finishWeight)},
        {{"配筋タイプ", "Bar_Arrangement"}, TrimField(section.barArrangement)},
        {{"壁種別", "OIB"}, section.subKind},
        {{.property = "床板"}, std::string()},
        {{.ifc = "OW"}, 0},
    };
    AppendLayer(table, {{{"縦筋", "VERTICAL"}, section.vertical}, {{"横筋", "HORIZONTAL"}, section.horizontal}});
    return table;
}

/// The bars around openings. The user properties have all the counts before the diameters.
ValueTable DescribeOpeningBars(const WallSectionRecord& section, bool inIfc) {
    const std::pair<ValueNames, const CountedBars&> directions[] = {
        {{"開口補強筋縦", "Open_VERTICAL"}, section.openingVertical},
        {{"開口補強筋横", "Open_HORIZONTAL"}, section.openingHorizontal},
        {{"開口補強筋斜", "Open_DIAGONAL"}, section.openingDiagonal},
    };
    // Two tables are needed because the lists differ in order. The user properties take their
    // counts from the first and their diameters from the second, while the IFC properties take
    // both from the second, direction by direction.
    ValueTable counts;
    ValueTable rest;
    for (const auto& [names, bars] : directions) {
        // An empty IFC prefix removes these rows from the IFC list and leaves the user properties
        // as they are.
        const ValueNames prefixes = {names.property, inIfc ? names.ifc : ""};
        Append(counts, prefixes, {ValueRow({.property = "本数"}, bars.count)});
        Append(rest, prefixes, {{{.ifc = "_count"}, bars.count}, {{"径", "_D"}, ParseDigitsToInt(bars.diameter)}});
    }
    Append(counts, rest);
    return counts;
}

ValueTable DescribeSection(const WallRows& wall) {
    const WallSectionRecord& section = wall.section;
    ValueTable table = DescribeConcrete(wall.placement.concreteName);
    // Sections of another kind bring their own twelve groups and wall type, and get no rows for
    // bars around openings.
    if (section.kind != "WWW") {
        Append(table, DescribeTwoLayers(section, section.wallType, section.zoneBarGroups));
        return table;
    }
    // Arrangement "F" is shown in the two-layer form with an empty wall type. Its opening bars are
    // then user properties only.
    const bool twoLayers = section.barArrangement == "F";
    Append(table, twoLayers ? DescribeTwoLayers(section, "", RepeatPerZone(section)) : DescribeOneLayer(section));
    Append(table, DescribeOpeningBars(section, !twoLayers));
    return table;
}

/// From the corner with the lowest node id to the one with the highest.
GridLineNames GetGridLineNames(const WallPlacementRecord& placement) {
    // Starting from the highest possible id lets the first vertex with a lower one take its place.
    // Node ids 12, 7, 30 and 9 give the corners 7 and 30, whatever their order in the outline.
    PlacementVertexRecord first = {.nodeId = std::numeric_limits<std::int32_t>::max()};
    PlacementVertexRecord last;
    for (const PlacementVertexRecord& vertex : placement.vertices) {
        first = vertex.nodeId < first.nodeId ? vertex : first;
        last = vertex.nodeId > last.nodeId ? vertex : last;
    }
    return project::GetGridLineNames(first.node, last.node);
}

NamedValues ListSideTypes(const WallPlacementRecord& placement) {
    return {{"SideType_Left", placement.sideTypeLeft}, {"SideType_Right", placement.sideTypeRight}};
}

/// Null for a kind that has no name.
const char* NameWallKind(WallKind kind) {
    switch (kind) {
    case WallKind::Full:
        return "壁";
    case WallKind::Spandrel:
        return "腰壁";
    case WallKind::Hanging:
        return "垂壁";
    case WallKind::Wing:
        return "袖壁";
    }
    return nullptr;
}

} // namespace

void WriteWallProperties(const API_Guid& element, const WallRows& wall) {
    // Only the property list is written here. WriteValues would write the IFC list as well, which
    // the caller leaves out for a wall without its proper height.
    WriteProperties(element, ListValues(DescribeSection(wall), &ValueNames::property));

    PropertyList properties;
    SetGridLineProperties(properties, GetGridLineNames(wall.placement));
    SetWallSlitProperties(properties, wall.placement.slits);
    SetStructureKindProperties(properties, {"RC", "壁"});
    SetProperties(properties, ListSideTypes(wall.placement));
    WriteProperties(element, properties);
}

void WriteWallIfcProperties(const API_Guid& element, const WallRows& wall) {
    WriteIfc(element, ListValues(DescribeSection(wall), &ValueNames::ifc));
    WriteGridIfcProperties(element, GetGridLineNames(wall.placement));
    WriteWallSlitIfcProperties(element, wall.placement.slits);
    // A wall kind without a name leaves out these properties alone; the side types and the guid
    // are still written.
    if (const char* part = NameWallKind(wall.placement.wallKind)) {
        WriteWallKindIfcProperties(element, {"RC", part}, wall.isX ? 1 : 0);
    }
    WriteIfc(element, ListSideTypes(wall.placement));
    WriteIfcText(element, "guid", TrimField(wall.placement.guid));
}

} // namespace concrete
