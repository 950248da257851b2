// A column that stands upright or leans along an axis of its section becomes a host column, any other an object.
#include "concrete/Builders.h"
#include "concrete/ColumnBars.h"
#include "concrete/ColumnShape.h"
#include "data/BufferScope.h"
#include "frame/project/BeamsAndColumns.h"
#include "frame/project/MemberSteps.h"
#include "frame/project/Stories.h"
#include "platform/host/Operations.h"
#include "toolkit/Classification.h"
#include "toolkit/Ifc.h"
#include "toolkit/Numbers.h"
#include "toolkit/Properties.h"
#include "toolkit/Text.h"

using namespace context;
using namespace data;
using namespace host;
using namespace project;
using namespace toolkit;

namespace concrete {
namespace {

constexpr std::string_view kLayer = "ZRK-RC柱";

/// What the placements of a column and of a foundation column both come down to.
struct Site {
    // A Site refers to the placement record it was made from, so it is good only as long as that
    // record stays in its buffer.
    const ColumnConcrete& concrete;
    std::string_view guid;
    GridNode node;
    std::int32_t homeStory = 0;    ///< of the host column
    std::int32_t reachedLevel = 0; ///< the top is linked to it when it is beyond the next one
};

// The home is the story of the end node, and the start node tells how far up the column reaches.
Site GetSite(const ColumnPlacementRecord& placement) {
    return {placement, placement.guid, placement.end, placement.end.story, placement.start.story};
}

// There is only one node here. A positive `levelStory` overrides its story as the home, and
// `reachedLevel` stays 0, so the top always goes to the story after the node's.
Site GetSite(const FoundationColumnPlacementRecord& placement) {
    return {placement, placement.guid, placement.node,
            placement.levelStory > 0 ? placement.levelStory : placement.node.story};
}

bool FitsHostColumn(const MemberRecord& member, const ColumnAxis& axis) {
    const Point3D run = member.axis.Vector();
    // This has to come first: an upright axis is a single point in plan and has no direction to
    // compare with the section.
    if (std::abs(run.x) < kTolerance && std::abs(run.y) < kTolerance) {
        return true;
    }
    // The direction of the lean is measured from the section's own axes. Leaning towards 120
    // degrees with a rotation of 30 gives 90, which fits a host column; leaning towards 75 gives
    // 45, which calls for an object.
    const double lean = ComputeDirectionAngle(axis.line.start.Plan(), axis.line.end.Plan()) - axis.rotation;
    constexpr std::array kSectionAxes = {0, 90, 180, 270};
    constexpr double kAllowedDegrees = 1;
    return std::ranges::any_of(kSectionAxes,
                               [&](int angle) { return std::abs(std::abs(lean) - angle) < kAllowedDegrees; });
}

// `run` goes from the foot to the top, so "H" is the rise and not the length along the axis: a run
// of (300, 0, 4000) gives "H" 4, "DH" 0.3 and "DV" 0.
NamedValues ListParameters(const Site& site, const ColumnSectionRecord& section, Point3D run) {
    // BuildAsHostColumn passes its sizes through single precision too, so both forms of a column
    // start from the same numbers.
    const auto toMetres = [](double size) { return double{ToSinglePrecision(size) / 1000}; };
    NamedValues parameters = {
        {"MAT", gRcColumnMaterialIndex}, {"H", Metres(run.z)},     {"BB", toMetres(section.sizeX)},
        {"DD", toMetres(section.sizeY)}, {"Type", section.rcKind}, {"Fc", TrimField(site.concrete.concreteName)},
        {"DH", Metres(run.x)},           {"DV", Metres(run.y)},
    };
    Append(parameters, ListColumnBarParameters(section, site.concrete));
    return parameters;
}

void WriteCommonValues(const API_Guid& element, const Site& site, const ColumnSectionRecord& section) {
    const Faces& fukashi = site.concrete.fukashi;
    const Faces& kaburi = site.concrete.kaburi;
    const GridLineNames grid = GetGridLineNames(site.node);
    const StructureKind kind = {"RC", "柱"};

    // The properties are collected first and written in one call.
    PropertyList properties;
    SetFukashiProperties(properties, fukashi.Truncated());
    SetRebarCoverProperties(properties, kaburi.Truncated());
    SetGridLineProperties(properties, grid);
    SetStructureKindProperties(properties, kind);
    WriteProperties(element, properties);

    // With a zero `sizeX` there is one value for the whole outline, so `all` is written; otherwise
    // the faces are listed.
    if (ToSinglePrecision(section.sizeX) == 0) {
        WriteIfc(element, {{"Fukashi", Truncate(fukashi.all)}, {"Kaburi_M", Truncate(kaburi.all)}});
    } else {
        WriteIfc(element, ListFaces("Fukashi", fukashi));
        WriteIfc(element, ListFaces("Kaburi", kaburi));
    }
    // This is the story of the node, which for a foundation column can differ from the home story
    // of its host column.
    WriteIfcInteger(element, "ZKAI", site.node.story);
    WriteGridIfcProperties(element, grid);
    WriteStructureKindIfcProperties(element, kind);
    WriteIfcText(element, "guid", TrimField(site.guid));
    AddClassificationToElement(element, "柱");
}

bool BuildAsHostColumn(const MemberRecord& member, const Site& site, const ColumnSectionRecord& section,
                       const ColumnAxis& axis) {
    // The top is linked at least one story above the node's. A node on story 2 with a reached
    // level of 4 gives 4, while a reached level of 3 or 0 gives 3.
    const auto element = CreateHostColumn({
        .layer = kLayer,
        .elementId = member.label,
        .story = site.homeStory,
        .origin = member.axis.start.Plan(),
        .axis = axis.line,
        .rotation = axis.rotation,
        .section = {ToSinglePrecision(section.sizeX), ToSinglePrecision(section.sizeY)},
        .topStory = std::max(site.node.story + 1, site.reachedLevel),
    });
    if (!element) {
        return SkipMember();
    }
    // A host column carries its bars as written values; an object gets them as library part
    // parameters in ListParameters.
    WriteValues(*element, DescribeColumnBars(section, site.concrete));
    WriteCommonValues(*element, site, section);
    return true;
}

bool BuildAsObject(const MemberRecord& member, const Site& site, const ColumnSectionRecord& section,
                   const ColumnAxis& axis) {
    // The foot's height is taken above the same story that `floorInd` names. Change the two
    // together, or the object ends up at the wrong level.
    const Point3D foot = axis.line.start;
    const ObjectPlacement placement = {
        .part = "ZRK標準 RC柱 斜め傾斜_2.gsm",
        .layer = kLayer,
        .elementId = member.label,
        .floorInd = GetFloorIndex(site.node.story),
        .position = {foot.x, foot.y, GetHeightAboveStory(foot.z, site.node.story)},
        .material = gRcColumnMaterialIndex,
    };
    const PlacedObject object = PlaceObject(placement, ListParameters(site, section, axis.line.Vector()));
    if (!object) {
        return SkipOrStop(object);
    }
    WriteCommonValues(object.guid, site, section);
    return true;
}

} // namespace

bool BuildRcColumn(std::int32_t memberNumber) {
    const MemberRecord& member = gMembers[memberNumber];
    const BufferScope buffers(gCurrentColumnPlacement, gCurrentFoundationColumnPlacement);
    // The section table decides three things that must agree: which select function runs, which
    // buffer the Site is made from and which table `sectionIndex` points into.
    const bool inFoundation = member.sectionTable == "FCCSTA";
    const auto select = inFoundation ? SelectFoundationColumnPlacement : SelectColumnPlacement;
    if (!HasLength(member.axis) || !select(member.placementId)) {
        return true;
    }
    // Only now does the chosen buffer hold this member's placement, so the Site cannot be made any
    // earlier.
    const Site site = inFoundation ? GetSite(gCurrentFoundationColumnPlacement) : GetSite(gCurrentColumnPlacement);
    if (!IsInConversionRange(site.node)) {
        return true;
    }
    if (!GoToMemberStory(site.node.story)) {
        return false;
    }
    const auto& section = (inFoundation ? gFoundationColumnSections : gColumnSections)[member.sectionIndex];
    const ColumnAxis axis = GetColumnAxis(member, section);
    // Both ways take the same axis and section and end in WriteCommonValues, so a value that every
    // column needs belongs there.
    return FitsHostColumn(member, axis) ? BuildAsHostColumn(member, site, section, axis)
                                        : BuildAsObject(member, site, section, axis);
}

} // namespace concrete
