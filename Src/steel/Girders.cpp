/*
 * Builds a steel girder in the host by one of two routes. A girder with one section throughout
 * becomes a host beam with a custom profile, and one whose section varies becomes a library-part
 * object. BuildSteelGirder selects the records into the shared current buffers, completes the
 * section, settles the axis and gathers all this in a Girder, which both routes take. Profiles are
 * made in a pass of their own, before the elements that use them. Both routes end in FinishGirder.
 */
#include "steel/Girders.h"

#include "data/BufferScope.h"
#include "platform/host/Operations.h"
#include "steel/BeamSteps.h"
#include "steel/GirderEnds.h"
#include "steel/JointProperties.h"
#include "toolkit/Ifc.h"
#include "toolkit/Numbers.h"
#include "toolkit/Properties.h"
#include "toolkit/Text.h"

using namespace context;
using namespace data;
using namespace host;
using namespace project;
using namespace toolkit;

namespace steel {
namespace {

// Refers to the current placement and joint buffers instead of copying them, so it must not be
// used after another record has been selected.
struct Girder {
    SteelBeam beam;
    const GirderPlacementRecord& placement;
    const GirderJointSectionRecord* joint; ///< null when the section names none
    JointLengths jointLengths;
};

// The section

bool HasShape(const BeamSectionRecord& section, std::string_view shape) {
    return std::ranges::any_of(kBeamZones, [&](BeamZone zone) { return section.steel[zone].shape == shape; });
}

// Must be asked before MarkMissingDimensions, which would make an empty section look like a huge
// one. Only the centre's sizes count. Its width may be missing if a zone is a pipe.
bool HasSteel(const BeamSectionRecord& section) {
    const SteelPiece& center = section.steel.center;
    return center.h >= kTolerance && (center.b >= kTolerance || HasShape(section, "P"));
}

/// With numbers that nobody can overlook.
void MarkMissingDimensions(BeamSectionRecord& section) {
    constexpr double kMissingSize = 9999;
    constexpr double kMissingThickness = 99;
    // Zero and negative sizes both count as missing. Later steps can thus rely on positive sizes
    // in all zones.
    for (const BeamZone zone : kBeamZones) {
        SteelPiece& piece = section.steel[zone];
        piece.h = piece.h > 0 ? piece.h : kMissingSize;
        piece.b = piece.b > 0 ? piece.b : kMissingSize;
        piece.tw = piece.tw > 0 ? piece.tw : kMissingThickness;
        piece.tf = piece.tf > 0 ? piece.tf : kMissingThickness;
    }
}

/// An end without a haunch continues the centre, in its own grade and over the length of the other end's haunch.
void FillEndsFromCentre(BeamSectionRecord& section) {
    auto& [start, center, end] = section.steel;
    const double longestHaunch = std::max(start.haunchLength, end.haunchLength);
    for (SteelZone* zone : {&start, &end}) {
        if (zone->haunchLength <= 0) {
            // Starting from a copy of the centre brings over whatever is not set below. With
            // haunches of 0 at the start and 700 at the end, the start gets the centre's steel,
            // its own grade and a length of 700. If neither end has a haunch, each keeps its own
            // length.
            SteelZone filled = center;
            filled.grade = zone->grade;
            filled.haunchLength = longestHaunch > 0 ? longestHaunch : zone->haunchLength;
            *zone = filled;
        }
    }
}

/// The piece's shape, but "CL" or "CR" for a channel, by the side to which it opens.
std::string GetSidedShape(const SteelPiece& piece, const GirderPlacementRecord& placement) {
    if (piece.shape != "C") {
        return piece.shape;
    }
    // The flag swaps the sides: "R" gives "CR" without it and "CL" with it, and any other side
    // gives the opposite.
    const bool reversed = placement.channelFlag == 1;
    return (placement.channelSide == "R") != reversed ? "CR" : "CL";
}

bool IsPipe(const std::string& shape) {
    return shape == "P" || shape == "8";
}

// Expects the result of GetSidedShape, as a bare "C" would end up as an H. So does any shape not
// named here.
SteelShape ChooseShape(const std::string& sidedShape) {
    if (sidedShape == "CR") {
        return SteelShape::ChannelR;
    }
    if (sidedShape == "CL") {
        return SteelShape::ChannelL;
    }
    if (sidedShape == "B" || sidedShape == "7") {
        return SteelShape::BoxX;
    }
    return IsPipe(sidedShape) ? SteelShape::Pipe : SteelShape::H;
}

// The properties of both routes

void WritePlacementProperties(const API_Guid& element, const Girder& girder, const StructureKind& kind) {
    // Two measures of the joints are written. The placement's distances go to user and IFC
    // properties as they stand, and the lengths computed from the end pieces go to IFC only.
    const GirderPlacementRecord& placement = girder.placement;
    const GridLineNames grid = GetGridLineNames(placement.start, placement.end);

    PropertyList properties;
    SetGridLineProperties(properties, grid);
    SetJointDistanceProperties(properties, placement.startJoint.distance, placement.endJoint.distance);
    SetStructureKindProperties(properties, kind);
    WriteProperties(element, properties);

    WriteIfcInteger(element, "ZKAI", placement.start.story);
    WriteGridIfcProperties(element, grid);
    WriteJointLengthIfcProperties(element, placement.startJoint.distance, placement.endJoint.distance);
    WriteJointLength2IfcProperties(element, girder.jointLengths.start, girder.jointLengths.end);
}

/// `joint` is null when there is none, or when the element has its values already.
void FinishGirder(const API_Guid& element, const Girder& girder, const GirderJointSectionRecord* joint) {
    // Comes after the steps particular to a route, and leaves to FinishBeam what does not depend
    // on the girder's placement or joint.
    const StructureKind kind = {"S", "大梁"};
    WritePlacementProperties(element, girder, kind);
    if (joint != nullptr) {
        WriteGirderJointIfcProperties(element, *joint);
    }
    WriteStructureKindIfcProperties(element, kind);
    WriteIfcText(element, "guid", TrimField(girder.placement.guid));
    FinishBeam(element, girder.beam);
}

// As a host beam

bool BuildHostBeam(const Girder& girder, std::int32_t profile) {
    // The same gap goes into the beam and into its section properties, so that the two agree.
    const double pinGap = gConversionSettings.steelEndGap;
    const auto element = CreateProfiledBeam(girder.beam, profile, pinGap);
    if (!element) {
        return SkipMember();
    }
    // The joint's user rows are handed over with the section's. Without a joint an empty list
    // takes their place.
    WriteSectionProperties(*element, girder.beam, pinGap,
                           girder.joint ? ListJointProperties(*girder.joint) : NamedValues());
    if (girder.joint != nullptr) {
        WriteGirderJointIfcProperties(*element, *girder.joint);
    }
    // The joint's IFC values were written just above, and null keeps FinishGirder from writing
    // them again.
    FinishGirder(*element, girder, nullptr);
    return true;
}

// As a library-part object

/// The library parts for tubes have one section throughout.
bool IsTube(const BeamSectionRecord& section) {
    return HasShape(section, "P") || HasShape(section, "B");
}

const char* ChoosePart(const BeamSectionRecord& section) {
    // The order decides where several tests apply: type "D" comes before the shapes, and a pipe in
    // one zone before a box in another.
    if (section.steelType == "D") {
        return "ZRK標準 S梁_2_DH.gsm";
    }
    if (HasShape(section, "P")) {
        return "ZRK標準 S梁_Pipe.gsm";
    }
    return HasShape(section, "B") ? "ZRK標準 S梁_Box.gsm" : "ZRK標準 S梁_2.gsm";
}

// Which parameters are listed has to match the part that ChoosePart names. A tube gets the centre
// zone only, without type or haunch lengths. Lengths are converted to metres here.
NamedValues ListParameters(const Girder& girder) {
    const BeamSectionRecord& section = girder.beam.section;
    const GirderPlacementRecord& placement = girder.placement;
    const bool hasZones = !IsTube(section);

    NamedValues parameters;
    if (hasZones) {
        parameters.emplace_back("Type", section.steelType);
    }
    parameters.emplace_back("Length", Metres(GetPlanLength(girder.beam)));
    if (hasZones && section.steelType != "D") {
        parameters.emplace_back("DeLeng", Metres(placement.deLength));
    }
    parameters.emplace_back("MAT", gSteelMaterialIndex);
    for (const BeamZone zone : kBeamZones) {
        if (hasZones || zone == BeamZone::Center) {
            AppendZoneParameters(parameters, zone, section.steel[zone], GetSidedShape(section.steel[zone], placement));
        }
    }
    if (hasZones) {
        parameters.emplace_back("Llen", Metres(section.steel.start.haunchLength));
        parameters.emplace_back("Rlen", Metres(section.steel.end.haunchLength));
    }

    // For a girder along Y, the data and the library part measure an eccentricity to opposite sides.
    const bool runsAlongY = placement.start.gridX == placement.end.gridX || placement.start.gridY < placement.end.gridY;
    // A girder counts as running along Y if both ends have the same gridX or if gridY rises from
    // start to end. An eccentricity of 50 is then passed as -50, before the conversion to metres.
    const double side = runsAlongY ? -1 : 1;
    const EndGaps gaps = GetObjectGaps(girder.beam);
    // The left end is the zero level, so the right level is the whole rise of the axis.
    NamedValues ends = {
        {"eL", Metres(side * placement.steelEccentricityLeft)},
        {"eR", Metres(side * placement.steelEccentricityRight)},
        {"Llvl", 0.0},
        {"Rlvl", Metres(girder.beam.axis.Vector().z)},
        {"LAki", Metres(gaps.start)},
        {"RAki", Metres(gaps.end)},
    };
    Append(parameters, std::move(ends));
    return parameters;
}

bool BuildObject(const Girder& girder) {
    constexpr double kHalfTurn = 180;
    ObjectPlacement placement = MakeObjectPlacement(girder.beam, ChoosePart(girder.beam.section));
    // A cantilever that projects from its end stands there. A tube's part has no "DeLeng" to turn it round.
    if (girder.placement.deLength < 0) {
        // Only the plan position moves to the end; the height remains that of the original
        // placement.
        placement.position.x = girder.beam.axis.end.x;
        placement.position.y = girder.beam.axis.end.y;
        placement.angle += IsTube(girder.beam.section) ? kHalfTurn : 0;
    }
    const PlacedObject object = PlaceObject(placement, ListParameters(girder));
    if (!object) {
        return SkipOrStop(object);
    }
    // Nothing on this route has written the joint's IFC values yet, so the joint is passed on
    // here.
    FinishGirder(object.guid, girder, girder.joint);
    return true;
}

} // namespace

// Called once per pass for the same member. It returns true as well when there is nothing to
// build, such as for a foundation girder, a girder outside the conversion range or one without
// steel.
bool BuildSteelGirder(std::int32_t memberNumber, BuildPass pass) {
    const MemberRecord& member = gMembers[memberNumber];
    // Names the three shared buffers that the selections below fill. The references that follow
    // show a record only once it has been selected.
    const BufferScope scope(gCurrentGirderPlacement, gCurrentBeamSection, gCurrentGirderJointSection);
    const GirderPlacementRecord& placement = gCurrentGirderPlacement;
    BeamSectionRecord& section = gCurrentBeamSection;

    const auto kind = FindBeamSectionKind(member.sectionTable);
    // The order matters: the placement must be selected before its range is tested, and the kind
    // must be known to exist before its fields are read.
    if (!HasLength(member.axis) || !SelectGirderPlacement(member.placementId) || !kind || !kind->girder ||
        kind->foundation || !IsInConversionRange(placement.start, placement.end)) {
        return true;
    }
    // Copied into the buffer because the steps below overwrite sizes, steel and haunch lengths,
    // while the table's row may serve other members.
    section = kind->sections[member.sectionIndex];
    if (!HasSteel(section)) {
        return true;
    }
    MarkMissingDimensions(section);
    if (!HasOneSection(section)) {
        // A girder with a varying section becomes a library part, which needs no profile.
        if (pass == BuildPass::Profiles) {
            return true;
        }
        // These three build on each other. The zones must be at their proper ends before haunches
        // are measured there, and the measured lengths then tell FillEndsFromCentre which ends
        // have no haunch.
        ResolveSteelGirderEndSections(section, placement);
        ComputeSteelHaunchLengths(section, member);
        FillEndsFromCentre(section);
    }
    if (!EnterStory(placement.start.story, pass)) {
        return false;
    }

    // A pipe's solids are axes, not plates.
    const Segment3D axis = IsPipe(section.steel.center.shape) ? member.axis : FindNearestMemberSolids(member);
    if (!IsBeamAxis(axis)) {
        return SkipInPass(pass);
    }
    // Selecting the joint section fills the buffer that the pointer refers to. If the selection
    // fails, the pointer is null and the joint's values are left out.
    const Girder girder = {
        .beam = {"ZRK-S大梁", member.label, placement, section, axis, kind->cantilever},
        .placement = placement,
        .joint = SelectGirderJointSection(section.jointName) ? &gCurrentGirderJointSection : nullptr,
        .jointLengths = ComputeSteelGirderJointLengths(member, placement),
    };
    if (!HasOneSection(section)) {
        // The profile pass does not get this far, having returned above for such a section.
        return BuildObject(girder);
    }
    const SteelShape shape = ChooseShape(GetSidedShape(section.steel.center, placement));
    // The profile depends on the section and the sided shape alone, so the pass that looks it up
    // describes the same one as the pass that made it.
    return BuildWithProfile(MakeBeamProfile(section, shape, Orientation::Upright), pass,
                            [&](std::int32_t profile) { return BuildHostBeam(girder, profile); });
}

} // namespace steel
