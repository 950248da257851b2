/*
 * Places one library part in the host for each footing member and writes the member's data onto
 * it. BuildFoundation selects the placement record into a shared buffer, leaves out footings
 * beyond the conversion range, goes to the story and then computes where the footing stands. The
 * shape found from the section picks both the library file and the set of parameters, so the two
 * have to match. Properties, IFC values and the classification come last, since they need the guid
 * of the placed object.
 */
#include "concrete/Builders.h"
#include "concrete/FootingPlacement.h"
#include "concrete/Surfaces.h"
#include "data/BufferScope.h"
#include "frame/project/MemberSteps.h"
#include "frame/project/Stories.h"
#include "platform/host/Operations.h"
#include "toolkit/Classification.h"
#include "toolkit/Ifc.h"
#include "toolkit/Numbers.h"
#include "toolkit/Properties.h"
#include "toolkit/Text.h"

#include <map>

using namespace context;
using namespace data;
using namespace host;
using namespace project;
using namespace toolkit;

namespace concrete {
namespace {

// BuildFoundation looks its shape up with `at`, which throws for a shape without an entry, so a
// new shape needs a line here.
const std::map<FootingShape, std::string_view> kParts = {
    {FootingShape::Box, "ZRK標準 BOX基礎_2.gsm"},        {FootingShape::Strip, "ZRK標準 布基礎.gsm"},
    {FootingShape::Triangle, "ZRK標準 三角基礎_2.gsm"},  {FootingShape::Shape31, "ZRK標準 基礎31_2.gsm"},
    {FootingShape::Shape32, "ZRK標準 基礎32_2.gsm"},     {FootingShape::Shape33, "ZRK標準 基礎33_2.gsm"},
    {FootingShape::Shape41X, "ZRK標準 基礎41X_2.gsm"},   {FootingShape::Shape41Y, "ZRK標準 基礎41Y_2.gsm"},
    {FootingShape::HexagonX, "ZRK標準 六角基礎X_2.gsm"}, {FootingShape::HexagonY, "ZRK標準 六角基礎Y_2.gsm"},
};

/// On story 1 the library part's level counts from the story, on any other from the footing's node.
double GetLevel(double z, const NodeLocation& node) {
    // The grid's own record of the node wins; the position held in the placement serves only when
    // the grid has none. On story 3, a footing at 6500 whose node lies at 7000 gets -500, while on
    // story 1 a footing at -1500 keeps -1500.
    const NodeRecord* onGrid = gNodeGrid.Find(node);
    return node.story > 1 ? z - (onGrid != nullptr ? onGrid->position.z : node.position.z) : z;
}

// These names are only endings: ListParameters adds the list once under "T" for the top bars and
// once under "D" for the bottom ones.
NamedValues ListBars(const FootingBars& bars) {
    return {
        {"B1N", bars.first.count},     {"B1D", bars.first.diameter}, {"B2N", bars.second.count},
        {"B2D", bars.second.diameter}, {"NAN", bars.diagonal.count}, {"NAD", bars.diagonal.diameter},
    };
}

NamedValues ListShapeParameters(const FoundationSectionRecord& section, const FootingPlacement& footing) {
    const FootingShape shape = GetFootingShape(section);
    if (shape == FootingShape::Strip) {
        return {{"D1", Metres(section.d1)}};
    }
    if (shape == FootingShape::Box) {
        return {
            {"D1", Metres(section.d1)},
            {"D2", Metres(section.d2)},
            {"BB", Metres(section.bb)},
            {"DD", Metres(section.dd)},
            {"ex", 0.0},
            {"ey", 0.0},
        };
    }
    // All shapes other than strip and box give their depth as "D", not "D1", and add their offsets
    // in the order of `footing.offsets`. A fourth offset would make `at` throw.
    constexpr std::array kOffsetNames = {"OFFSETA", "OFFSETB", "OFFSETC"};
    NamedValues parameters = {{"D", Metres(section.d1)}};
    for (std::size_t i = 0; i < footing.offsets.size(); ++i) {
        parameters.emplace_back(kOffsetNames.at(i), Metres(footing.offsets[i]));
    }
    return parameters;
}

/// Tie bars join the top bars to the bottom ones. A triangle's diagonal bars do not count for that.
bool HasTieBars(const FoundationSectionRecord& section) {
    const FootingBars& top = section.topBars;
    // A triangle whose top bars are all diagonal therefore yields false even with four tie bars,
    // and ListParameters then leaves the "Tunagi" values out.
    const bool diagonals = top.diagonal.count != 0 && GetFootingShape(section) != FootingShape::Triangle;
    return section.tieBars.count > 0 && (top.first.count != 0 || top.second.count != 0 || diagonals);
}

NamedValues ListParameters(const FoundationSectionRecord& section, const FoundationPlacementRecord& placement,
                           const FootingPlacement& footing) {
    NamedValues parameters = {
        {"MATE_COL", gFoundationMaterialIndex},
        {"B1", Metres(section.b1)},
        {"B2", Metres(section.b2)},
        {"LV", Metres(GetLevel(footing.centre.z, placement.node))},
    };
    Append(parameters, "T", ListBars(section.topBars));
    Append(parameters, "D", ListBars(section.bottomBars));
    Append(parameters, ListShapeParameters(section, footing));
    parameters.emplace_back("Fc", TrimField(placement.concreteName));

    // In millimetres, unlike every other length.
    const Faces& fukashi = placement.fukashi;
    Append(parameters, "Fukashi_",
           MakeDispensable({{"U", fukashi.up}, {"D", fukashi.down}, {"L", fukashi.left}, {"R", fukashi.right}}));
    if (HasTieBars(section)) {
        Append(parameters, "Tunagi", {{"KEI", TrimField(section.tieBars.diameter)}, {"DN", section.tieBars.count}});
    }
    return parameters;
}

void WriteFootingValues(const API_Guid& element, FootingShape shape, const FoundationPlacementRecord& placement) {
    // Only a strip footing has a kind name of its own. The same `kind` goes to the properties and
    // to IFC, so that both agree.
    const StructureKind kind = {"RC", shape == FootingShape::Strip ? "布基礎" : "基礎"};
    PropertyList properties;
    SetStructureKindProperties(properties, kind);
    WriteProperties(element, properties);

    const NamedValues covers = {
        {"Kaburi_Com", Truncate(placement.kaburiCommon)},
        {"Kaburi_Top", Truncate(placement.kaburiTop)},
        {"Kaburi_Btm", Truncate(placement.kaburiBottom)},
    };
    WriteIfc(element, covers);
    WriteStructureKindIfcProperties(element, kind);
    WriteGridIfcProperties(element, GetGridLineNames(placement.node));
    WriteIfcText(element, "guid", TrimField(placement.guid));
    WriteIfcText(element, "strength_concrete", GetConcreteStrength(placement.concreteName));
}

} // namespace

// True also stands for a footing that is passed over because it has no placement or is out of
// range. False comes from a failed change of story, or from what SkipMember and SkipOrStop decide.
bool BuildFoundation(std::int32_t memberNumber) {
    const MemberRecord& member = gMembers[memberNumber];
    const BufferScope buffers(gCurrentFoundationPlacement);
    // This refers to the buffer itself, so it shows whatever the select call below puts there.
    // Read nothing through it before that call has succeeded; the `||` in the next condition keeps
    // to this order.
    const FoundationPlacementRecord& placement = gCurrentFoundationPlacement;
    if (!SelectFoundationPlacement(member.placementId) || !IsInConversionRange(placement.node)) {
        return true;
    }
    if (!GoToMemberStory(placement.node.story)) {
        return false;
    }
    const FoundationSectionRecord& section = gFoundationSections[member.sectionIndex];
    const auto footing = ComputeFoundationPlacement(member, section);
    if (!footing) {
        return SkipMember();
    }

    const FootingShape shape = GetFootingShape(section);
    const ObjectPlacement where = {
        .part = kParts.at(shape),
        .layer = "ZRK-基礎",
        .elementId = member.label,
        .floorInd = GetFloorIndex(placement.node.story),
        .position = {footing->centre.x, footing->centre.y, 0}, // its height is the parameter "LV"
        .angle = footing->angle,
        .material = gFoundationMaterialIndex,
    };
    const PlacedObject object = PlaceObject(where, ListParameters(section, placement, *footing));
    if (!object) {
        return SkipOrStop(object);
    }
    WriteFootingValues(object.guid, shape, placement);
    AddClassificationToElement(object.guid, "基礎");
    return true;
}

} // namespace concrete
