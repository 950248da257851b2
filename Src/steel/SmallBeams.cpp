/*
 * Builds one steel small beam from its member record, leaving girders and foundation beams alone.
 * BuildSteelBeam selects the placement, section and joint into shared buffers, trims the shape
 * texts and takes the end points from the member's solids where they exist. A section that is the
 * same throughout becomes a host beam with a registered profile, another one a library-part object
 * with parameters for each zone. The trimming has to come first, because the later steps compare
 * shape texts exactly.
 */
#include "steel/SmallBeams.h"

#include "data/BeamPlacements.h"
#include "data/BufferScope.h"
#include "data/Standards.h"
#include "steel/BeamSteps.h"
#include "steel/JointProperties.h"
#include "toolkit/Ifc.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

using namespace context;
using namespace data;
using namespace host;
using namespace project;
using namespace toolkit;

namespace steel {
namespace {

// Links a section's shape text to the shape that is drawn and to the number of solids that one
// such piece takes up in the member's list.
struct ShapeType {
    std::string_view text;
    SteelShape shape;
    std::int32_t solidCount; ///< of one piece
};

/// The last stands for every other text.
constexpr ShapeType kShapeTypes[] = {
    {"H", SteelShape::H, 3},           {"HY", SteelShape::H, 3},           {"SH", SteelShape::H, 3},
    {"BH", SteelShape::H, 3},          {"CT", SteelShape::CutTee, 2},      {"C", SteelShape::LipChannel, 5},
    {"CL", SteelShape::LipChannel, 0}, {"CR", SteelShape::LipChannel, 0},  {"2C", SteelShape::DoubleLipChannel, 10},
    {"B", SteelShape::BoxX, 4},        {"7", SteelShape::BoxX, 0},         {"P", SteelShape::Pipe, 2},
    {"8", SteelShape::Pipe, 0},        {"M", SteelShape::Channel, 3},      {"2M", SteelShape::DoubleChannel, 6},
    {"L", SteelShape::Angle, 2},       {"2L", SteelShape::DoubleAngle, 4}, {"", SteelShape::H, 0},
};

const ShapeType& GetShapeType(std::string_view text) {
    // The search stops before the last row and returns that position when nothing matches, so the
    // result can always be dereferenced. An unknown text thus gives H with no solids. The empty
    // text must stay last.
    return *std::ranges::find(kShapeTypes, std::end(kShapeTypes) - 1, text, &ShapeType::text);
}

bool HasSteel(const SteelPiece& center) {
    // Only "P" may come without a width, since a pipe is given by its height and wall. The shape
    // must already be trimmed for this comparison.
    return center.h >= kTolerance && (center.b >= kTolerance || center.shape == "P");
}

// The axis

/// Where a piece's solids are in the member's list.
struct Piece {
    std::string_view shape;
    // Solids are numbered from 1.
    std::int32_t firstSolid = 1;

    // Steps over the solids of this piece: an H that starts at 1 has three, so the next piece
    // starts at 4. The count depends on this piece's shape, not on the next one's.
    Piece Next(std::string_view nextShape) const { return {nextShape, firstSolid + GetShapeType(shape).solidCount}; }
};

/// The top of the piece at one end; nothing when the solid or its points are missing.
std::optional<Point3D> FindTop(const MemberRecord& member, const Piece& piece, PlateFace face) {
    const bool isPipe = piece.shape == "P";
    const std::int32_t number = isPipe ? piece.firstSolid : piece.firstSolid + 1; // the outer wall, or the top flange
    // Asking first lets the caller fall back to the member's axis, where indexing a missing solid
    // would throw.
    if (!member.solids.Contains(number)) {
        return std::nullopt;
    }
    const MemberSolidRecord& solid = member.solids[number];
    if (!isPipe) {
        return FindEdgeMiddle(solid, face);
    }
    // A pipe's solid is its axis, with the radius for a code.
    const std::int32_t point = face == PlateFace::Start ? 1 : 2;
    if (!solid.points.Contains(point)) {
        return std::nullopt;
    }
    // Raises the axis point by the radius: an axis at 3000 with a code of 100 gives a top at 3100.
    return solid.points[point] + Point3D{0, 0, solid.solidCode};
}

/// The solids list the centre piece, then the start's haunch and then the end's, each haunch only if there is one.
Segment3D RefineSteelBeamEndPoints(const MemberRecord& member, const BeamSectionRecord& section) {
    const auto& [start, center, end] = section.steel;
    // A centre with the text "DM" takes the start's shape, which also decides how many solids are
    // stepped over.
    const Piece centerPiece = {center.shape == "DM" ? start.shape : center.shape};
    const Piece startPiece = start.haunchLength > 0 ? centerPiece.Next(start.shape) : centerPiece;
    // Without a haunch an end is read from the centre piece. For an H with two haunches the pieces
    // start at 1, 4 and 7, so the tops come from solids 5 and 8. With the end's haunch alone, that
    // haunch starts at 4 and its top is in solid 5.
    const Piece endPiece = end.haunchLength > 0 ? startPiece.Next(end.shape) : centerPiece;
    // Each end falls back by itself, so one end may come from the solids and the other from the
    // member's axis.
    return {FindTop(member, startPiece, PlateFace::Start).value_or(member.axis.start),
            FindTop(member, endPiece, PlateFace::End).value_or(member.axis.end)};
}

// The two routes. In both, `joint` is null when the section names none.

void WriteIdentity(const API_Guid& element, const SteelBeam& beam) {
    WriteStructureKind(element, {"S", "小梁"});
    WriteIfcText(element, "guid", TrimField(beam.placement.guid));
}

bool BuildHostBeam(const SteelBeam& beam, const BeamJointSectionRecord* joint, std::int32_t profile) {
    // The solids already stop short by the building's standard gap.
    const double pinGap = gConversionSettings.steelEndGap - gBuildingStandards.kutaiPinAki;
    const auto element = CreateProfiledBeam(beam, profile, pinGap);
    if (!element) {
        return SkipMember();
    }
    WriteSectionProperties(*element, beam, pinGap, joint != nullptr ? ListJointProperties(*joint) : NamedValues());
    if (joint != nullptr) {
        WriteBeamJointIfcProperties(*element, *joint);
    }
    WriteIdentity(*element, beam);
    FinishBeam(*element, beam);
    return true;
}

NamedValues ListParameters(const SteelBeam& beam) {
    const BeamSectionRecord& section = beam.section;
    NamedValues parameters = {
        {"Type", section.steelType},
        {"Length", Metres(GetPlanLength(beam))},
        {"DeLeng", 0.0},
        {"MAT", gSteelMaterialIndex},
    };
    for (const BeamZone zone : kBeamZones) {
        const SteelPiece& piece = section.steel[zone];
        // The library part gets "CR" for a "C". Only the parameter changes; the section keeps its
        // own text.
        AppendZoneParameters(parameters, zone, piece, piece.shape == "C" ? "CR" : piece.shape);
    }
    // The levels are measured from the start, so the left one is 0 and the right one is the rise
    // of the axis, negative when the beam falls towards its end.
    NamedValues ends = {
        {"Llen", Metres(section.steel.start.haunchLength)},
        {"Rlen", Metres(section.steel.end.haunchLength)},
        {"eL", 0.0},
        {"eR", 0.0},
        {"Llvl", 0.0},
        {"Rlvl", Metres(beam.axis.Vector().z)},
    };
    Append(parameters, std::move(ends));

    // An end without a gap keeps the library part's own value.
    const EndGaps gaps = GetObjectGaps(beam);
    if (beam.placement.endPin == kPinWithGap) {
        parameters.emplace_back("RAki", Metres(gaps.end));
    }
    if (beam.placement.startPin == kPinWithGap) {
        parameters.emplace_back("LAki", Metres(gaps.start));
    }
    return parameters;
}

bool BuildObject(const SteelBeam& beam, const BeamJointSectionRecord* joint) {
    const PlacedObject object = PlaceObject(MakeObjectPlacement(beam, "ZRK標準 S梁_2.gsm"), ListParameters(beam));
    if (!object) {
        return SkipOrStop(object);
    }
    // What follows is attached through the guid of the placed object, so it has to wait until the
    // placement has succeeded.
    WriteIdentity(object.guid, beam);
    if (joint != nullptr) {
        WriteBeamJointIfcProperties(object.guid, *joint);
    }
    FinishBeam(object.guid, beam);
    return true;
}

} // namespace

bool BuildSteelBeam(std::int32_t memberNumber, BuildPass pass) {
    const MemberRecord& member = gMembers[memberNumber];
    const BufferScope scope(gCurrentBeamPlacement, gCurrentBeamSection, gCurrentBeamJointSection);
    const BeamPlacementRecord& placement = gCurrentBeamPlacement;
    BeamSectionRecord& section = gCurrentBeamSection;

    const auto kind = FindBeamSectionKind(member.sectionTable);
    // The order of the tests matters: the placement is selected before its range is read, and
    // `kind` is tested before it is used.
    if (!HasLength(member.axis) || !SelectBeamPlacement(member.placementId) || !kind || kind->girder ||
        kind->foundation || !IsInConversionRange(placement.start, placement.end)) {
        return true;
    }
    // The section is copied into the buffer, so the trimming below leaves the section table as it
    // was.
    section = kind->sections[member.sectionIndex];
    for (const BeamZone zone : kBeamZones) {
        section.steel[zone].shape = TrimField(section.steel[zone].shape);
    }
    if (!HasSteel(section.steel.center)) {
        return true;
    }
    if (!EnterStory(placement.start.story, pass)) {
        return false;
    }

    const Segment3D axis = RefineSteelBeamEndPoints(member, section);
    if (!IsBeamAxis(axis)) {
        return SkipInPass(pass);
    }
    const SteelBeam beam = {"ZRK-S小梁", member.label, placement, section, axis, kind->cantilever};
    // The pointer refers to the shared buffer, so it holds this beam's joint only until another
    // joint is selected.
    const auto* joint = SelectBeamJointSection(section.jointName) ? &gCurrentBeamJointSection : nullptr;
    if (!HasOneSection(section)) {
        return pass == BuildPass::Profiles || BuildObject(beam, joint);
    }
    // All zones have the same section here, so the centre's shape stands for the whole beam.
    const SteelShape shape = GetShapeType(section.steel.center.shape).shape;
    return BuildWithProfile(MakeBeamProfile(section, shape, GetOrientation(placement.axisRotation)), pass,
                            [&](std::int32_t profile) { return BuildHostBeam(beam, joint, profile); });
}

} // namespace steel
