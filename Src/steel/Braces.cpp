/*
 * Builds one brace as a host beam, in two passes that share their checks. The profile pass creates
 * the profile for the brace's section; the other pass looks that profile up, lays a beam along an
 * axis measured from the member's solids, and writes its properties. The lookup relies on the
 * profile pass having run, and a profile that is not found gives false. Placement and section are
 * read through two global buffers, which have to be filled before anything uses them.
 */
#include "steel/Braces.h"

#include "data/Braces.h"
#include "data/BufferScope.h"
#include "data/Frame.h"
#include "data/RolledProfiles.h"
#include "frame/project/BeamsAndColumns.h"
#include "steel/SteelSteps.h"
#include "steel/profiles/Registry.h"
#include "toolkit/Classification.h"
#include "toolkit/Ifc.h"
#include "toolkit/Properties.h"
#include "toolkit/Text.h"

using namespace context;
using namespace data;
using namespace host;
using namespace project;
using namespace toolkit;

namespace steel {
namespace {

// `dimensionCount` limits how many of the section's dimensions are written out; `plateCount` is
// for one piece of the brace, not for the whole member.
struct BraceType {
    std::string_view text;
    BraceShape shape;
    int dimensionCount;
    std::int32_t plateCount; ///< 0 for a round section, whose solid is its axis
};

// A double shape has twice the plates of its single one, as "C" with 5 and "2C" with 10; the plate
// counts decide which solids are measured for the axis.
constexpr BraceType kBraceTypes[] = {
    {"C", BraceShape::LipChannel, 4, 5}, {"2C", BraceShape::DoubleLipChannel, 4, 10},
    {"M", BraceShape::Channel, 4, 3},    {"2M", BraceShape::DoubleChannel, 4, 6},
    {"L", BraceShape::Angle, 3, 2},      {"2L", BraceShape::DoubleAngle, 3, 4},
    {"H", BraceShape::H, 5, 3},          {"R", BraceShape::RoundBar, 1, 0},
    {"P", BraceShape::Pipe, 2, 0},       {"B", BraceShape::Box, 3, 4},
    {"BH", BraceShape::BuiltUpH, 4, 3},  {"CT", BraceShape::CutTee, 5, 2},
    {"FB", BraceShape::FlatBar, 2, 1},
};

/// Unlike a beam, a brace counts on every story between its nodes.
bool IsInRange(const TwoNodePlacement& placement) {
    // A brace between stories 2 and 5 is tested on story 3 when the range begins at 3, and on 5,
    // its highest, when the range begins at 7. Only the copied node is changed, so the placement
    // keeps its own story.
    const auto [lowest, highest] = std::minmax(placement.start.story, placement.end.story);
    GridNode start = placement.start;
    start.story = std::clamp(gConversionSettings.rangeMinStory, lowest, highest); // if any is in range, this one is
    return IsInConversionRange(start, placement.end);
}

Segment3D ComputeBraceEndPoints(const MemberRecord& member, const BraceType& type) {
    const std::int32_t plates = type.plateCount;
    if (plates == 0) {
        return {member.solids[1].points[1], member.solids[1].points[2]};
    }
    // A brace in three pieces lists the centre's plates, then the start's and then the end's.
    const bool inThreePieces = member.solids.Count() == 3 * plates;
    // An angle has 2 plates, so 6 solids mean three pieces: the start face is taken from solids 3
    // and 4 and the end face from 5 and 6. With any other count, both faces come from the first
    // `plates` solids.
    return {GetFaceCentre(member, {inThreePieces ? plates + 1 : 1, plates}, PlateFace::Start),
            GetFaceCentre(member, {inThreePieces ? 2 * plates + 1 : 1, plates}, PlateFace::End)};
}

/// Of channels and angles only; zero for a size that the catalogue lacks.
std::optional<ProfileRadii> GetRadii(const BraceSectionRecord& section, BraceShape shape) {
    const auto& p = section.dimensions;
    switch (shape) {
    case BraceShape::Angle:
    case BraceShape::DoubleAngle:
        return FindAngleProfileRadii(p[0], p[1], p[2]).value_or(ProfileRadii{});
    case BraceShape::Channel:
    case BraceShape::DoubleChannel:
        return FindChannelProfileRadii(p[0], p[1], p[2], p[3]).value_or(ProfileRadii{});
    default:
        return std::nullopt;
    }
}

// One list serves both targets: the first dimension is "鋼材寸法_P1" among the user properties and
// plain "P1" in IFC.
void WriteDimensions(const API_Guid& element, const BraceSectionRecord& section, const BraceType& type) {
    NamedValues dimensions;
    for (int i = 0; i < type.dimensionCount; ++i) {
        dimensions.emplace_back(Format("P%d", i + 1), section.dimensions[i]);
    }
    NamedValues properties;
    Append(properties, "鋼材寸法_", dimensions);
    WriteProperties(element, properties);

    WriteIfc(element, dimensions);
    // Shapes other than channels and angles get neither value, while a channel or angle of an
    // uncatalogued size still gets both, as 0.
    if (const auto radii = GetRadii(section, type.shape)) {
        WriteIfc(element, {{"R1", radii->r1}, {"R2", radii->r2}});
    }
}

/// An H whose width equals all its thicknesses is how the data writes a flat bar.
std::string_view NameSectionType(const BraceSectionRecord& section, const BraceType& type) {
    // The first dimension is not compared: 100, 9, 9, 9, 9 is named "FB". Only the name changes;
    // the dimensions written and the profile remain those of an H.
    const auto& p = section.dimensions;
    return type.shape == BraceShape::H && p[1] == p[2] && p[2] == p[3] && p[3] == p[4] ? "FB" : type.text;
}

const char* NameBraceKind(BraceKind kind) {
    return kind == BraceKind::Vertical ? "V" : kind == BraceKind::Horizontal ? "H" : "";
}

/// False as soon as the host rejects one of the values that say which brace this is: the brace stands, and the import
/// stops there.
bool Describe(const API_Guid& element, const BracePlacementRecord& placement, const BraceSectionRecord& section,
              const BraceType& type) {
    if (Failed(WriteIfcInteger(element, "GroupID", placement.groupId))) {
        return StopAt(element);
    }
    WriteDimensions(element, section, type);
    // The chain ends at the first value that is rejected, so the ones after it are not written
    // either.
    if (Failed(WriteIfcInteger(element, "Type", placement.braceType)) ||
        Failed(WriteIfcText(element, "Z_End", gStoryNames[placement.end.story])) ||
        Failed(WriteIfcText(element, "Z_Start", gStoryNames[placement.start.story]))) {
        return StopAt(element);
    }
    // The result is not looked at here, so a rejected section name does not stop the import.
    WriteIfcText(element, "SType", NameSectionType(section, type));
    const GridLineNames grid = GetGridLineNames(placement.start, placement.end);
    if (Failed(WriteIfcText(element, "Grid_End_X", grid.endX)) ||
        Failed(WriteIfcText(element, "Grid_End_Y", grid.endY)) ||
        Failed(WriteIfcText(element, "Grid_Start_X", grid.startX)) ||
        Failed(WriteIfcText(element, "Grid_Start_Y", grid.startY))) {
        return StopAt(element);
    }
    WriteStructureKind(element, {"S", "ブレース"});
    const NamedValues ifc = {
        {"guid", TrimField(placement.guid)},
        {"Material", section.steelGrade},
        {"始端材端条件", NameEndCondition(placement.startPin)},
        {"種別", NameBraceKind(placement.braceKind)},
        {"終端材端条件", NameEndCondition(placement.endPin)},
    };
    WriteIfc(element, ifc);
    AddClassificationToElement(element, "梁");
    return true;
}

} // namespace

bool BuildBrace(std::int32_t memberNumber, BuildPass pass) {
    const MemberRecord& member = gMembers[memberNumber];
    const BufferScope scope(gCurrentBracePlacement, gCurrentBraceSection);
    const BracePlacementRecord& placement = gCurrentBracePlacement;
    BraceSectionRecord& section = gCurrentBraceSection;

    // The order counts: `placement` refers to the global buffer, which has this member's record
    // only once the selection has succeeded. A brace left out here gives true, so it does not
    // count as a failure.
    if (!HasLength(member.axis) || !SelectBracePlacement(member.placementId) || !IsInRange(placement)) {
        return true;
    }
    // Assigning through the reference fills the global section buffer.
    section = gBraceSections[member.sectionIndex];
    const auto* type = std::ranges::find(kBraceTypes, section.shapeCode, &BraceType::text);
    if (!EnterStory(placement.start.story, pass) || type == std::end(kBraceTypes)) {
        return false;
    }
    // The member's own axis served only for the length check above; the beam follows the solids.
    const Segment3D axis = ComputeBraceEndPoints(member, *type);
    if (!IsBeamAxis(axis)) {
        return SkipInPass(pass);
    }

    // Built alike in both passes, since the second finds the profile by these same values.
    const BraceProfile profile = {type->shape, section.dimensions, GetOrientation(placement.axisRotation)};
    if (pass == BuildPass::Profiles) {
        CreateSteelBraceProfile(profile);
        return true;
    }
    const auto index = FindSteelBraceProfile(profile);
    if (!index) {
        return false;
    }
    const auto element = CreateHostBeam({
        .layer = "ZRK-ブレース",
        .elementId = member.label,
        .story = placement.start.story,
        .axis = axis,
        .section = {.profile = *index},
    });
    // A beam that the host does not create is passed to `SkipMember`, unlike a missing profile,
    // which gives false outright.
    return element ? Describe(*element, placement, section, *type) : SkipMember();
}

} // namespace steel
