/*
 * Turns one reinforced concrete beam into a model element and writes its descriptive values.
 * GetBeamSection first yields a checked copy of the section, and the RcBeamSpec passed to
 * BuildBeamElement refers to a section of that kind. IsUniform then chooses the route: a host beam
 * drawn with the centre section, or a library object whose parameters carry three zones. Each
 * route creates its element before writing anything, since the values attach to the new element's
 * GUID, and both finish in WriteCommonValues.
 */
#include "concrete/BeamElement.h"

#include "concrete/BeamBars.h"
#include "concrete/Surfaces.h"
#include "frame/project/BeamsAndColumns.h"
#include "frame/project/MemberSteps.h"
#include "frame/project/Stories.h"
#include "platform/host/Operations.h"
#include "toolkit/Classification.h"
#include "toolkit/Ifc.h"
#include "toolkit/Numbers.h"
#include "toolkit/Properties.h"
#include "toolkit/Text.h"

using namespace data;
using namespace host;
using namespace project;
using namespace toolkit;

namespace concrete {
namespace {

// Differs from any ordinary centre size, so an end without a size does not pass for one like the
// centre. With a centre width of 400 and an end width of 0, the end becomes 9999 and IsUniform
// sees a mismatch there.
constexpr double kMissingEndSize = 9999;

struct ClassTraits {
    const char* layer;
    const char* part;
    const char* foundationPart;
    std::int16_t material;
};

const ClassTraits& GetTraits(BeamClass beamClass) {
    static constexpr ClassTraits kGirder = {"ZRK-RC大梁", "大梁", "基礎梁", gRcGirderMaterialIndex};
    static constexpr ClassTraits kSmallBeam = {"ZRK-RC小梁", "小梁", "基礎小梁", gRcBeamMaterialIndex};
    return beamClass == BeamClass::Girder ? kGirder : kSmallBeam;
}

/// A cantilever goes by its supported end alone.
bool IsUniform(const RcBeamSpec& beam) {
    // The comparison is exact, without a tolerance, so a difference of a fraction of a millimetre
    // already leads to an object.
    const auto& zones = beam.section.concrete;
    const auto isLikeCentre = [&](const ConcreteZone& zone) {
        return zone.width == zones.center.width && zone.depth == zones.center.depth;
    };
    // The sign picks the supported end: positive means the start, negative the end. The free end
    // is ignored even if its size was missing, and the number of solids plays no part for a
    // cantilever.
    if (beam.cantilever != 0) {
        return isLikeCentre(beam.cantilever > 0 ? zones.start : zones.end);
    }
    return beam.member.solidCount == 1 || (isLikeCentre(zones.start) && isLikeCentre(zones.end));
}

/// A cantilever without end zones has its centre section throughout, and one that is a single solid tapers all the way.
PerBeamZone<ConcreteZone> FitZonesToCantilever(const RcBeamSpec& beam, double length) {
    // A copy, so the fitting below changes the object's parameters and leaves the section record
    // as it was.
    PerBeamZone<ConcreteZone> zones = beam.section.concrete;
    if (beam.cantilever == 0) {
        return zones;
    }
    ConcreteZone& supported = beam.cantilever > 0 ? zones.start : zones.end;
    if (zones.start.length == 0 && zones.end.length == 0) {
        zones.start.width = zones.end.width = zones.center.width;
        zones.start.depth = zones.end.depth = zones.center.depth;
    } else if (beam.member.solidCount == 1 && std::abs(beam.cantilever) >= supported.length) {
        supported.length = length;
    }
    return zones;
}

// DeLeng combines the measured plan length with the sign of the cantilever: a length of 2000 and a
// cantilever of -1500 give -Metres(2000), and a beam that is no cantilever gives 0. Llvl is zero
// because PlaceBeamObject sets the object at the height of the axis start, which leaves Rlvl to
// carry the rise from start to end.
NamedValues ListParameters(const RcBeamSpec& beam, double length) {
    const auto [start, center, end] = FitZonesToCantilever(beam, length);
    NamedValues parameters = {
        {"Type", beam.section.rcType},
        {"Length", Metres(length)},
        {"DeLeng", beam.cantilever == 0 ? 0 : std::copysign(Metres(length), beam.cantilever)},
        {"MAT", gRcGirderMaterialIndex},
        {"LBB", Metres(start.width)},
        {"LDD", Metres(start.depth)},
        {"CBB", Metres(center.width)},
        {"CDD", Metres(center.depth)},
        {"RBB", Metres(end.width)},
        {"RDD", Metres(end.depth)},
        {"Llen", Metres(start.length)},
        {"Rlen", Metres(end.length)},
        {"eL", Metres(beam.eccentricityLeft)},
        {"eR", Metres(beam.eccentricityRight)},
        {"Llvl", 0.0},
        {"Rlvl", Metres(beam.axis.Vector().z)},
        {"Fc", TrimField(beam.placement.concreteName)},
    };
    Append(parameters, ListBeamBarParameters(beam.section, beam.placement));
    return parameters;
}

PlacedObject PlaceBeamObject(const RcBeamSpec& beam) {
    const std::int32_t story = beam.placement.start.story;
    const auto [length, angle] = ComputeDistanceAndAngle(beam.axis.start.Plan(), beam.axis.end.Plan());
    // A cantilever held at its end is anchored there, while the angle still runs from start to
    // end. The negative DeLeng from ListParameters goes with this choice, so the two must change
    // together.
    const Point3D origin = beam.cantilever < 0 ? beam.axis.end : beam.axis.start;
    const ObjectPlacement placement = {
        .part = beam.section.rcType == "D" ? "ZRK標準 RC梁_2_DH.gsm" : "ZRK標準 RC梁_2.gsm",
        .layer = GetTraits(beam.beamClass).layer,
        .elementId = beam.member.label,
        .floorInd = GetFloorIndex(story),
        .position = {origin.x, origin.y, GetHeightAboveStory(beam.axis.start.z, story)},
        .angle = angle,
        .material = GetTraits(beam.beamClass).material,
    };
    return PlaceObject(placement, ListParameters(beam, length));
}

NamedValues ListEnds(const RcBeamSpec& beam) {
    NamedValues values = {
        {"START_egge_bottom", std::int32_t{beam.ends.start.bottom}},
        {"START_egge_Top", std::int32_t{beam.ends.start.top}},
        {"End_egge_bottom", std::int32_t{beam.ends.end.bottom}},
        {"END_egge_top", std::int32_t{beam.ends.end.top}},
    };
    // Small beams get no cut-off entries, so their list stays at the four edge values.
    if (beam.beamClass == BeamClass::Girder) {
        const auto& zones = beam.section.concrete;
        Append(values, NamedValues{{"START_CutOff", zones.start.cutOff}, {"END_CutOff", zones.end.cutOff}});
    }
    return values;
}

/// What both routes write. `afterGuid` holds the IFC properties that only one of them has in that place.
void WriteCommonValues(const API_Guid& element, const RcBeamSpec& beam, const NamedValues& afterGuid) {
    const HorizontalPlacement& placement = beam.placement;
    // The lookup may find nothing. Both uses of the result test it first, and then the member
    // counts as neither foundation nor cantilever.
    const auto table = FindBeamSectionKind(beam.member.sectionTable);
    const ClassTraits& traits = GetTraits(beam.beamClass);
    const StructureKind kind = {"RC", table && table->foundation ? traits.foundationPart : traits.part};
    const GridLineNames grid = GetGridLineNames(placement.start, placement.end);

    // The properties are gathered in one list and written in a single call; the IFC values after
    // it are written one group at a time.
    PropertyList properties;
    SetGridLineProperties(properties, grid);
    SetFukashiProperties(properties, placement.fukashi.Truncated());
    SetRebarCoverProperties(properties, beam.kaburi.Truncated());
    SetStructureKindProperties(properties, kind);
    WriteProperties(element, properties);

    if (beam.beamClass == BeamClass::Girder) {
        WriteIfcInteger(element, "ZKAI", placement.start.story);
    }
    WriteGridIfcProperties(element, grid);
    WriteFukashiIfcProperties(element, placement.fukashi.Truncated());
    // The cover goes to ListFaces as it is, whereas the property list above takes it truncated.
    WriteIfc(element, ListFaces("Kaburi", beam.kaburi));
    WriteStructureKindIfcProperties(element, kind);
    WriteIfcText(element, "guid", TrimField(placement.guid));
    // Empty for a host beam. For an object it holds the concrete values and the ends, which thus
    // stand between the guid and the cantilever flag.
    WriteIfc(element, afterGuid);
    WriteIfcInteger(element, "片持梁", table && table->cantilever ? 1 : 0);
    AddClassificationToElement(element, "梁");
}

// The centre zone alone gives the cross-section, which holds only for beams that IsUniform has
// accepted.
bool BuildAsHostBeam(const RcBeamSpec& beam) {
    const ConcreteZone& centre = beam.section.concrete.center;
    const auto element = CreateHostBeam({
        .layer = GetTraits(beam.beamClass).layer,
        .elementId = beam.member.label,
        .story = beam.placement.start.story,
        .axis = beam.axis,
        .section = {centre.width, centre.depth},
    });
    if (!element) {
        return SkipMember();
    }
    WriteValues(*element, DescribeBeamBars(beam.section, beam.placement));
    // The ends are written here, ahead of the common values, and so the last argument below is
    // empty. Passing them there as well would write them twice.
    WriteIfc(*element, ListEnds(beam));
    WriteCommonValues(*element, beam, {});
    return true;
}

bool BuildAsObject(const RcBeamSpec& beam) {
    const PlacedObject object = PlaceBeamObject(beam);
    // SkipOrStop gets the failed object itself and its answer becomes the builder's result. No
    // values are written in that case.
    if (!object) {
        return SkipOrStop(object);
    }
    // The bars already went in as library parameters, so only the concrete is described here,
    // under its IFC names.
    NamedValues own = ListValues(DescribeConcrete(beam.placement.concreteName), &ValueNames::ifc);
    Append(own, ListEnds(beam));
    WriteCommonValues(object.guid, beam, own);
    return true;
}

} // namespace

std::optional<BeamSectionRecord> GetBeamSection(BeamClass beamClass, const MemberRecord& member) {
    const auto table = FindBeamSectionKind(member.sectionTable);
    // A table of the other class is refused too: a small beam's table gives nothing when a girder
    // is asked for.
    if (!table || table->girder != (beamClass == BeamClass::Girder)) {
        return std::nullopt;
    }
    BeamSectionRecord section = table->sections[member.sectionIndex];
    auto& [start, center, end] = section.concrete;
    if (center.width < kTolerance || center.depth < kTolerance) {
        return std::nullopt;
    }
    // Zero and negative sizes are both replaced, each dimension by itself: an end of 300 by 0
    // becomes 300 by 9999. The centre was checked above and is not touched.
    for (double* size : {&start.width, &start.depth, &end.width, &end.depth}) {
        *size = *size > 0 ? *size : kMissingEndSize;
    }
    return section;
}

bool BuildBeamElement(const RcBeamSpec& beam) {
    return IsUniform(beam) ? BuildAsHostBeam(beam) : BuildAsObject(beam);
}

} // namespace concrete
