/*
 * Turns the stirrup segments of one beam detail into a single library object described by named
 * parameters. `PlaceBeamStirrups` looks the member up and gets from `DescribeBeam` its section
 * with the ends resolved; `PlaceStirrupObject` then finds the run between the outer stirrups,
 * selects the segments along it, sums their length and lists covers, zones and eccentricities. The
 * order matters, because the choice of segments needs the run, and the total and the zones need a
 * selection that is not empty. Geometry stays in millimetres and is turned into metres as the
 * parameters are written.
 */
#include "rebar/BeamStirrups.h"

#include "concrete/GirderEnds.h"
#include "data/BeamPlacements.h"
#include "data/Members.h"
#include "rebar/BarAngles.h"
#include "rebar/BarSizes.h"
#include "rebar/StirrupGeometry.h"
#include "rebar/TieGroups.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

#include <algorithm>

using namespace context;
using namespace data;
using namespace toolkit;

namespace rebar {
namespace {

constexpr std::string_view kZonedPart = "ZRK標準 梁スターラップ_4.gsm";
constexpr std::string_view kSingleLegPart = "ZRK標準 梁スターラップ単.gsm";

/// The tens digit of a segment's `endCondition`: the side on which the beam has its haunch.
enum class Taper : std::int32_t { None = 0, Start = 1, End = 2 };

/// What the stirrups need of their member.
struct Beam {
    BeamRebarClass beamClass{};
    BeamSectionRecord section; ///< with its ends as the member has them
    const GirderPlacementRecord& placement;
    bool singleLeg = false;
};

/// A segment that takes part in the object.
struct Segment {
    // Points into the detail's `hoopStps`, so the detail must outlive the segment.
    const DetailHoopStpRecord* record = nullptr;
    StirrupZone zone{};
};

/// Never empty.
using Segments = std::vector<Segment>;

Beam DescribeBeam(const MemberRecord& member, BeamRebarClass beamClass) {
    // A small beam gets the empty row 0: it has neither end codes nor eccentricities.
    const std::int32_t row = beamClass == BeamRebarClass::Girder ? gGirderPlacements.FindNumber(member.placementId) : 0;
    Beam beam = {.beamClass = beamClass, .placement = gGirderPlacements[row]};
    // When the member's section table has no known kind, the section keeps its default values.
    if (const auto kind = FindBeamSectionKind(member.sectionTable)) {
        beam.section = kind->sections[member.sectionIndex];
    }
    beam.singleLeg = beam.section.concrete.start.stirrups.count < 2; // before the ends may change places
    PerBeamZone<BeamBarGrades> grades;                               // the detail states its own
    concrete::ResolveRcGirderEndSections(beamClass, member, {beam.placement.startCode, beam.placement.endCode},
                                         beam.section, grades);
    return beam;
}

// An `endCondition` of 12 gives 12 / 10 = 1, a haunch at the start; the units digit 2 is the zone,
// which `SelectSegments` reads. A tens digit above 2 yields a value that has no name here, and the
// callers have to cope with it.
Taper GetTaper(const DetailHoopStpRecord& segment) {
    return static_cast<Taper>(segment.endCondition / 10);
}

/// The line along which the object runs: from the first stirrup to the last, at the level of the beam's top.
Segment3D ComputeRun(const DetailRecord& detail, const Beam& beam, const Segment3D& outerStirrups) {
    const Segment3D& axis = detail.axis;
    // Lays the distance between the stirrup and the far end of the axis off along the axis, and
    // takes the height reached. On an axis 10000 long that rises 100 towards its end, a stirrup
    // 9900 from that end gets a level 99 below it.
    const auto levelAt = [](Point3D stirrup, Point3D farEnd, Point3D nearEnd) {
        return OffsetPoint3D(farEnd, {farEnd, nearEnd}, ComputeDistance3D(farEnd, stirrup)).z;
    };
    // A girder's axis runs along its top, a small beam's through its middle.
    const double lift = beam.beamClass == BeamRebarClass::SmallBeam ? beam.section.concrete.center.depth / 2 : 0;
    // Only the heights are replaced; in plan the run stays on the outer stirrups.
    Segment3D run = outerStirrups;
    run.start.z = levelAt(outerStirrups.start, axis.end, axis.start) + lift;
    run.end.z = levelAt(outerStirrups.end, axis.start, axis.end) + lift;
    return run;
}

// Compares unit vectors, so lengths do not matter, but a segment that runs the opposite way does
// not count as along.
bool IsAlong(const DetailHoopStpRecord& segment, const Segment3D& run) {
    const Point3D off = Normalize(GetTopLine(segment).Vector()) - Normalize(run.Vector());
    return std::max({std::abs(off.x), std::abs(off.y), std::abs(off.z)}) <= kTolerance;
}

/// Of a haunch followed by one more segment, only what follows the run takes part.
std::vector<Segment> SelectSegments(const DetailRecord& detail, const Segment3D& run) {
    // Records are numbered from 1, and only the first is asked for its haunch.
    const bool haunchedPair = detail.hoopStps.Count() == 2 && GetTaper(detail.hoopStps[1]) != Taper::None;
    std::vector<Segment> segments;
    for (const DetailHoopStpRecord& record : detail.hoopStps) {
        // A record with `endCondition` 0 or without a bar takes no part, whatever its direction.
        if (record.endCondition != 0 && !record.barSpec.empty() && (!haunchedPair || IsAlong(record, run))) {
            segments.push_back({&record, static_cast<StirrupZone>(record.endCondition % 10)});
        }
    }
    // The one left over is treated as the start zone whatever its units digit says.
    // `ListThreeZones` then finds it for the `L_` rows, borrows it for the centre and reports no
    // end zone.
    if (haunchedPair && segments.size() == 1) {
        segments.front().zone = StirrupZone::Start;
    }
    return segments;
}

/// Negative behind the face.
double GetDistanceFromStartFace(const DetailHoopStpRecord& segment, Point3D point) {
    // The first three corners span the start face; their order decides which side of it is
    // positive.
    const auto& p = segment.points;
    return ComputePointPlaneDistance(ComputePlaneFromPoints(p[0], p[1], p[2]), point);
}

// Measured square to the start face and not along the top line: with an upright face, a top line
// that advances 4000 and rises 300 counts as 4000.
double GetZoneLength(const DetailHoopStpRecord& segment) {
    return GetDistanceFromStartFace(segment, GetTopLine(segment).end);
}

// A level segment counts square to its start face, a sloping one by the true length of its centre
// line: 4000 in plan with a drop of 300 adds about 4011. The total may therefore exceed the sum of
// the zone lengths.
double GetTotalLength(const Segments& segments) {
    constexpr double kLevel = 1e-5; // mm
    double total = 0;
    for (const Segment& segment : segments) {
        const Segment3D line = GetCentreLine(*segment.record);
        total += std::abs(line.Vector().z) < kLevel ? GetDistanceFromStartFace(*segment.record, line.end)
                                                    : Length(line.Vector());
    }
    return total;
}

/// The zone's last segment; null when it has none.
const DetailHoopStpRecord* FindSegment(const Segments& segments, StirrupZone zone) {
    const auto found = std::ranges::find(segments.rbegin(), segments.rend(), zone, &Segment::zone);
    return found != segments.rend() ? found->record : nullptr;
}

/// A zone without a segment borrows the first.
const DetailHoopStpRecord& GetSegment(const Segments& segments, StirrupZone zone) {
    // The fallback reads `front()`, which is why `PlaceStirrupObject` returns on an empty
    // selection before any zone is listed.
    const DetailHoopStpRecord* found = FindSegment(segments, zone);
    return found != nullptr ? *found : *segments.front().record;
}

/// The section names the bar; the segment gives the rest.
NamedValues ListBarParameters(const DetailHoopStpRecord& segment, const ConcreteZone& zone) {
    const std::string designation = TrimField(zone.stirrups.diameter);
    // A negative pitch is written as 0.
    return {
        {"RKei", designation},
        {"MATKind", ChooseTieMaterial(designation, segment.barMaterial)},
        {"Pich", Metres(std::max(segment.pitch, 0))},
        {"r", Metres(GetTieBendRadius(segment))},
    };
}

NamedValues ListSizeParameters(const ConcreteZone& zone) {
    return {{"BB", Metres(zone.width)}, {"DD", Metres(zone.depth)}};
}

// `bar` and `size` are separate because a haunch takes its bar from one zone of the section and
// its width and depth from another; elsewhere both are the same zone.
NamedValues ListZoneParameters(double length, const DetailHoopStpRecord& segment, const ConcreteZone& bar,
                               const ConcreteZone& size) {
    NamedValues rows = {{"Length", Metres(length)}};
    Append(rows, ListBarParameters(segment, bar));
    Append(rows, ListSizeParameters(size));
    return rows;
}

NamedValues ListSingleLeg(const DetailRecord& detail, const PerBeamZone<ConcreteZone>& zones,
                          const Segments& segments) {
    const auto& p = detail.hoopStps[1].points;
    const std::array outline = {p[0].Plan(), p[1].Plan(), p[5].Plan(), p[4].Plan()};
    // There is one set of bar values, the centre zone's; the two ends contribute only their sizes.
    NamedValues rows = ListBarParameters(GetSegment(segments, StirrupZone::Centre), zones.center);
    Append(rows, "L_", ListSizeParameters(zones.start));
    Append(rows, "R_", ListSizeParameters(zones.end));
    // The sign of the area tells which way round the four corners run in plan. An area of zero
    // counts with the positive ones.
    rows.emplace_back("type", ComputePolygonArea(outline) >= 0 ? "左" : "右");
    return rows;
}

// An end zone, unlike the centre, borrows nothing: without a segment of its own it is reported by
// its flag alone.
NamedValues ListEndZone(const DetailHoopStpRecord* segment, const ConcreteZone& zone, double total) {
    if (segment == nullptr) {
        return {{"Flag", static_cast<std::int32_t>(EndZoneFlag::None)}};
    }
    const double length = GetZoneLength(*segment);
    // The difference is turned into metres before it meets `kTolerance`, which makes the test a
    // thousand times more lenient than in millimetres. With a total of 8000, a zone of 2000 is a
    // quarter, while one of 2100 states its own length.
    const bool isQuarter = std::abs(Metres(length - total / 4)) < kTolerance;
    NamedValues rows = {{"Flag", static_cast<std::int32_t>(isQuarter ? EndZoneFlag::Quarter : EndZoneFlag::OwnLength)}};
    Append(rows, ListZoneParameters(length, *segment, zone, zone));
    return rows;
}

NamedValues ListThreeZones(const PerBeamZone<ConcreteZone>& zones, const Segments& segments, double total) {
    const DetailHoopStpRecord& centre = GetSegment(segments, StirrupZone::Centre);
    NamedValues rows = {{"Flag", 1}};
    Append(rows, "L_", ListEndZone(FindSegment(segments, StirrupZone::Start), zones.start, total));
    Append(rows, "O_", ListZoneParameters(GetZoneLength(centre), centre, zones.center, zones.center));
    Append(rows, "R_", ListEndZone(FindSegment(segments, StirrupZone::End), zones.end, total));
    return rows;
}

NamedValues ListOneZone(const ConcreteZone& start, const Segments& segments) {
    // The last segment marked as start zone, or else the first of all, speaks for the whole beam,
    // along with the start section.
    const DetailHoopStpRecord& segment = GetSegment(segments, StirrupZone::Start);
    NamedValues rows = {{"Flag", 0}, {"L_Flag", 0}, {"R_Flag", 0}};
    Append(rows, "O_", ListZoneParameters(GetZoneLength(segment), segment, start, start));
    return rows;
}

/// A beam that is one haunch from end to end.
bool IsSlopedTaper(const DetailRecord& detail) {
    // The centre line must really rise or fall; a single haunch whose centre line is level is
    // listed by `ListOneZone`.
    return detail.hoopStps.Count() == 1 && GetTaper(detail.hoopStps[1]) != Taper::None &&
           std::abs(GetCentreLine(detail.hoopStps[1]).Vector().z) > kTolerance;
}

/// By how much the concrete around the segment's start face exceeds the zone's section. A part that does not take
/// these values is placed all the same.
NamedValues ListTaperParameters(const DetailRecord& detail, const Stirrups& stirrups, const ConcreteZone& zone) {
    // Distances run between the midpoints of opposite edges of the start face. The covers and one
    // bar diameter, half a bar on either side, lead out to the concrete: 710 between midpoints,
    // covers of 40 and 40 and a bar of 10 make 800, so a zone 600 deep gives a `DD_Taper` of 0.2.
    const auto& p = detail.hoopStps[1].points;
    const double bar = GetBarNominalDiameter(TrimField(stirrups.diameter));
    const double width =
        ComputeDistance3D(Mean(p[0], p[3]), Mean(p[1], p[2])) + detail.coverLeft + detail.coverRight + bar;
    const double depth =
        ComputeDistance3D(Mean(p[0], p[1]), Mean(p[2], p[3])) + detail.coverTop + detail.coverBottom + bar;
    return MakeDispensable({{"BB_Taper", Metres(width - zone.width)}, {"DD_Taper", Metres(depth - zone.depth)}});
}

NamedValues ListSlopedTaper(const DetailRecord& detail, const PerBeamZone<ConcreteZone>& zones, double total) {
    const DetailHoopStpRecord& segment = detail.hoopStps[1];
    const bool atStart = GetTaper(segment) == Taper::Start;
    // A tens digit above 2 passes `IsSlopedTaper` but names neither side; then only the flags and
    // the plain `O_` rows are written.
    const bool hasHaunch = atStart || GetTaper(segment) == Taper::End;
    const Stirrups& stirrups = atStart ? zones.start.stirrups : zones.end.stirrups;

    NamedValues rows = {{"Flag", 1}, {"L_Flag", 0}, {"R_Flag", 0}};
    if (hasHaunch) {
        // A haunch at the start is measured against the centre section, one at the end against the
        // end section. The bar comes from the start zone in both cases.
        const ConcreteZone& size = atStart ? zones.center : zones.end;
        NamedValues haunch = {{"Flag", static_cast<std::int32_t>(EndZoneFlag::OwnLength)}};
        Append(haunch, ListZoneParameters(GetZoneLength(segment), segment, zones.start, size));
        Append(haunch, ListTaperParameters(detail, stirrups, size));
        Append(rows, atStart ? "L_" : "R_", std::move(haunch));
    }
    // The `O_` rows cover the total length and use the start section, so the taper values are
    // worked out a second time against that section.
    Append(rows, "O_", ListZoneParameters(total, segment, zones.start, zones.start));
    if (hasHaunch) {
        Append(rows, "O_", ListTaperParameters(detail, stirrups, zones.start));
    }
    return rows;
}

NamedValues ListEccentricities(const GirderPlacementRecord& placement) {
    // The signs are kept only when the beam crosses grid lines in X and its start is not below its
    // end in grid Y. From (1, 3) to (4, 3) they stay; from (1, 3) to (4, 5), or with equal
    // `gridX`, they are turned.
    const bool asStored = placement.start.gridX != placement.end.gridX && placement.start.gridY >= placement.end.gridY;
    // Subtracting from 0 keeps an eccentricity of zero from becoming a negative zero.
    const auto turned = [&](double eccentricity) { return Metres(asStored ? eccentricity : 0 - eccentricity); };
    return {{"eL", turned(placement.eccentricityLeft)}, {"eR", turned(placement.eccentricityRight)}};
}

NamedValues ListZones(const DetailRecord& detail, const Beam& beam, const Segments& segments, double total) {
    const PerBeamZone<ConcreteZone>& zones = beam.section.concrete;
    // Single-leg stirrups leave here, so their object gets no eccentricities.
    if (beam.singleLeg) {
        return ListSingleLeg(detail, zones, segments);
    }
    // This counts the records of the detail and not the selected segments, so a haunched pair
    // reduced to one segment is still listed as three zones.
    const bool isZoned = beam.beamClass == BeamRebarClass::Girder && detail.hoopStps.Count() >= 2;
    NamedValues rows = isZoned                 ? ListThreeZones(zones, segments, total)
                       : IsSlopedTaper(detail) ? ListSlopedTaper(detail, zones, total)
                                               : ListOneZone(zones.start, segments);
    Append(rows, ListEccentricities(beam.placement));
    return rows;
}

void PlaceStirrupObject(const DetailRecord& detail, const Beam& beam, MemberBars& bars) {
    // Any section that is not rectangular ends up as a counted failure, just like one whose outer
    // stirrups are not found.
    const auto outerStirrups =
        detail.sectionShape == kRectangularSection ? FindOuterStirrups(detail, beam.section) : std::nullopt;
    if (!outerStirrups) {
        CountFailure();
        return;
    }
    const Segment3D run = ComputeRun(detail, beam, *outerStirrups);
    const Segments segments = SelectSegments(detail, run);
    // Having no segment to draw is not a failure and is not counted.
    if (segments.empty()) {
        return;
    }
    const double total = GetTotalLength(segments);
    const double planLength = Length(run.Vector().Plan());
    // A run without length in plan has no direction and would make the slope below divide by zero,
    // so the heading then comes from the beam's axis and `Rlvl` is 0.
    const bool isLoneStirrup = planLength < kTolerance;

    // `Rlvl` stretches the rise between the outer stirrups to the full length of the object: a
    // rise of 100 over 8000 in plan becomes 105 for a total of 8400.
    NamedValues parameters = {
        {"MAT", gRebarMaterialIndex},
        {"Length", Metres(total)},
        {"Llvl", 0},
        {"Rlvl", isLoneStirrup ? 0 : Metres(run.Vector().z * total / planLength)},
        {"P_Length", Metres(total)},
    };
    Append(parameters, ListCoverParameters(detail));
    parameters.emplace_back("rn", bars.Rn());
    Append(parameters, ListZones(detail, beam, segments, total));

    // With a haunch at the end, the object is laid off from the last stirrup.
    const bool fromEnd = GetTaper(*segments.back().record) >= Taper::End;
    // With a run of 8000 and a total of 8100, the origin lies 100 before the first stirrup.
    const Point3D origin = fromEnd ? OffsetPoint3D(run.end, {run.end, run.start}, total) : run.start;
    const Segment2D heading = isLoneStirrup ? detail.axis.Plan() : run.Plan();
    // Only x and y follow the origin; the height is that of the run's start in either case.
    const BarObject object = {
        .part = beam.singleLeg ? kSingleLegPart : kZonedPart,
        .layer = BarLayer::Stirrups,
        .position = {origin.x, origin.y, run.start.z},
        .angle = ComputeDirectionAngle(Metres(heading.start), Metres(heading.end)),
        .combined = !beam.singleLeg,
    };
    bars.Place(object, parameters);
}

} // namespace

void PlaceBeamStirrups(const DetailRecord& detail, BeamRebarClass beamClass, std::int32_t member, MemberBars& bars) {
    // Returning here counts no failure.
    if (member == 0 || detail.hoopStps.Count() == 0) {
        return;
    }
    TryBar([&] { PlaceStirrupObject(detail, DescribeBeam(gMembers[member], beamClass), bars); });
}

} // namespace rebar
