/*
 * Writes what is known of a steel column or post onto its host element: user properties, IFC
 * properties and classification. The functions in the unnamed namespace turn the section's steel
 * into lists of named rows, and the Describe functions prefix these by column end and write them.
 * A column is described in one call. A post takes two: DescribePostSection writes its steel,
 * DescribePost the rest. Both kinds go through Finish last.
 */
#include "steel/ColumnProperties.h"

#include "platform/host/Operations.h"
#include "steel/JointProperties.h"
#include "steel/SteelSteps.h"
#include "toolkit/Classification.h"
#include "toolkit/Ifc.h"
#include "toolkit/Properties.h"
#include "toolkit/Text.h"

using namespace data;
using namespace host;
using namespace project;
using namespace toolkit;

namespace steel {
namespace {

using BothEnds = PerColumnEnd<ColumnSteel>;

constexpr PerColumnEnd<std::string_view> kUserPrefixes = {"柱頭_", "柱脚_"};
constexpr PerColumnEnd<std::string_view> kIfcPrefixes = {"Top_", "BASE_"};

// The names are bare, so the caller has to say through prefixes which end and direction the sizes
// belong to.
NamedValues ListUserSizes(const SteelPiece& piece) {
    return {{"B", piece.b}, {"H", piece.h}, {"tw", piece.tw}, {"tf", piece.tf}, {"R", piece.r}};
}

// The shape comes first and applies to the whole element. Then each end gives its Y and X rows,
// and a filled tube also names its concrete.
NamedValues ListUserProperties(const BothEnds& steel, SteelShape shape, const std::string& concreteName) {
    NamedValues properties = {{"鋼材タイプ", GetSteelShapeName(shape)}};
    for (const ColumnEnd end : kColumnEnds) {
        const SteelPiece& x = steel[end].x;
        const SteelPiece& y = steel[end].y;
        NamedValues rows = {
            {"Y方向鋼材タイプ", TrimField(y.shape)},
            {"X方向鋼材タイプ", TrimField(x.shape)},
            {"Y方向鋼材種別", y.grade},
            {"X方向鋼材種別", x.grade},
        };
        // Y and X sizes have the same five names. The direction prefix here and the end prefix
        // below keep the four sets apart.
        Append(rows, "Y方向鋼材サイズ", ListUserSizes(y));
        Append(rows, "X方向鋼材サイズ", ListUserSizes(x));
        Append(properties, kUserPrefixes[end], std::move(rows));
    }
    if (IsConcreteFilled(shape)) {
        properties.emplace_back("コンクリート強度", concreteName);
    }
    return properties;
}

// Shapes are trimmed and grades are passed on as stored. The names lack the end, which
// DescribeColumn adds: "Top_" with "Typey", for instance.
NamedValues ListIfcTypes(const ColumnSteel& steel) {
    return {
        {"Typey", TrimField(steel.y.shape)},
        {"Typex", TrimField(steel.x.shape)},
        {"Materialy", steel.y.grade},
        {"Materialx", steel.x.grade},
    };
}

// Here the direction is a suffix of the name, so one list can hold both pieces without a clash.
NamedValues ListIfcSizes(const ColumnSteel& steel) {
    const SteelPiece& x = steel.x;
    const SteelPiece& y = steel.y;
    return {
        {"By", y.b}, {"Hy", y.h}, {"twy", y.tw}, {"tfy", y.tf}, {"ry", y.r},
        {"Bx", x.b}, {"Hx", x.h}, {"twx", x.tw}, {"tfx", x.tf}, {"rx", x.r},
    };
}

/// The rows, between the pattern and the concrete of a filled tube.
void WriteSectionIfc(const API_Guid& element, const NamedValues& rows, SteelShape shape,
                     const std::string& concreteName) {
    WriteIfcText(element, "SType", GetSteelShapeName(shape));
    WriteIfc(element, rows);
    if (IsConcreteFilled(shape)) {
        WriteIfcText(element, "FC", concreteName);
    }
}

/// A post's properties spell a box out, and give the base the top's types and grades but its own sizes.
BothEnds AsPostsShowIt(BothEnds steel) {
    // The pointers to members let one loop body treat X and Y. The steel was passed by value, so
    // the section record keeps its own shapes and grades.
    for (SteelPiece ColumnSteel::*piece : {&ColumnSteel::x, &ColumnSteel::y}) {
        SteelPiece& top = steel.top.*piece;
        SteelPiece& base = steel.base.*piece;
        const std::string shape = TrimField(top.shape);
        // With "B" at the top and "H" at the base, both ends become "BOX". A top shape other than
        // "B" is copied to the base as it is, only trimmed.
        base.shape = top.shape = shape == "B" ? "BOX" : shape;
        base.grade = top.grade;
    }
    return steel;
}

// The placement runs downwards: its start is the column's top and its end the foot. Hence startPin
// gives the condition at 柱頭 and endPin the one at 柱脚.
void Finish(const API_Guid& element, const TwoNodePlacement& placement) {
    const NamedValues ifc = {
        {"guid", TrimField(placement.guid)},
        {"柱頭材端条件", NameEndCondition(placement.startPin)},
        {"柱脚材端条件", NameEndCondition(placement.endPin)},
    };
    WriteIfc(element, ifc);
    AddClassificationToElement(element, "柱");
}

} // namespace

// BuildSteelColumn calls this for each host column it creates, with that part's shape but the same
// section. Both parts of a two-part column therefore carry the rows of top and base.
void DescribeColumn(const API_Guid& element, const ColumnPlacementRecord& placement, const ColumnSectionRecord& section,
                    SteelShape shape, const ColumnJointSectionRecord* joint) {
    NamedValues properties = ListUserProperties(section.steel, shape, placement.concreteName);
    if (joint != nullptr) {
        Append(properties, ListJointProperties(*joint));
    }
    WriteProperties(element, properties);

    NamedValues ifc;
    // Types and sizes of one end get the same prefix, so "By" at the base is listed under "BASE_".
    for (const ColumnEnd end : kColumnEnds) {
        Append(ifc, kIfcPrefixes[end], ListIfcTypes(section.steel[end]));
        Append(ifc, kIfcPrefixes[end], ListIfcSizes(section.steel[end]));
    }
    WriteSectionIfc(element, ifc, shape, placement.concreteName);
    if (joint != nullptr) {
        WriteColumnJointIfcProperties(element, *joint);
    }

    // Grid lines and story are taken at the foot, the placement's end, which is also the story the
    // host column is created on.
    const GridLineNames grid = GetGridLineNames(placement.end);
    const StructureKind kind = {"S", "柱"};
    PropertyList place;
    SetGridLineProperties(place, grid);
    SetStructureKindProperties(place, kind);
    WriteProperties(element, place);

    WriteIfcInteger(element, "ZKAI", placement.end.story);
    WriteGridIfcProperties(element, grid);
    WriteStructureKindIfcProperties(element, kind);
    Finish(element, placement);
}

void DescribePostSection(const API_Guid& element, const PostPlacementRecord& placement,
                         const ColumnSectionRecord& section, SteelShape shape) {
    const BothEnds steel = AsPostsShowIt(section.steel);
    WriteProperties(element, ListUserProperties(steel, shape, placement.concreteName));

    // One row without a prefix serves both ends for each type and grade, because AsPostsShowIt has
    // made them equal. The sizes can still differ and are listed per end.
    NamedValues ifc = {{"Typey", steel.top.y.shape}, {"Materialy", steel.top.y.grade}};
    Append(ifc, kIfcPrefixes.top, ListIfcSizes(steel.top));
    Append(ifc, {{"Typex", steel.top.x.shape}, {"Materialx", steel.top.x.grade}});
    Append(ifc, kIfcPrefixes.base, ListIfcSizes(steel.base));
    WriteSectionIfc(element, ifc, shape, placement.concreteName);
}

// Needs no section, so it writes only the structure kind, the guid, the end conditions and the
// classification.
void DescribePost(const API_Guid& element, const PostPlacementRecord& placement) {
    WriteStructureKind(element, {"S", "間柱"});
    Finish(element, placement);
}

} // namespace steel
