/*
 * Places a beam's main bars, each as one library-part object. For bars with anchorages,
 * DescribeEnd turns the pieces of each end into a shape and parameters, and PlaceAnchoredBar joins
 * both ends with the flags and plate sizes. Straight bars bring only two zero flags. Both ways
 * meet in PlaceBar, which adds the bar's own length, slope and direction and hands it to
 * MemberBars. TryBar wraps the placing of each bar, so an IndexError there costs one bar and not
 * the beam.
 */
#include "rebar/BeamMainBars.h"

#include "rebar/Anchorages.h"
#include "rebar/BarAngles.h"
#include "rebar/BarSizes.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

using namespace context;
using namespace data;
using namespace toolkit;

namespace rebar {
namespace {

constexpr std::string_view kPart = "ZRK標準 梁主筋_3.gsm";

/// The part's names for a bar's first and second end.
enum class BarEnd { Left, Right };

// The line is in millimetres in the model's frame. The material stays empty for bars from
// PlaceBeamStraightMainBars.
struct BeamBar {
    Segment3D line;
    double diameter = 0;
    std::string material;
};

double GetPlanDirection(const Segment3D& line) {
    return ComputeDirectionAngle(line.start.Plan(), line.end.Plan());
}

/// Above the horizontal.
double GetElevation(const Segment3D& line) {
    // GetVectorAngleDeg has no sign, so the rise supplies it: a run of (1000, 0, -1000) gives -45.
    // A vertical line has no horizontal part, which yields 90. Slopes below about a quarter of a
    // degree count as level.
    const Point3D run = line.Vector();
    const double angle = GetVectorAngleDeg(run, {run.x, run.y, 0});
    return run.z >= 0 ? angle : -angle;
}

/// The legs of a hook reach into its bend by the distance from the bend's first point, its centre, to the bar.
NamedValues ListHookParameters(const AnchoragePieces& pieces, BarEnd end, double diameter) {
    // Needs at least two pieces, which DescribeEnd ensures. Three are lead, bend and tail; two are
    // bend and tail.
    const bool hasLead = pieces.Count() >= 3;
    const DetailSolidRecord& bend = pieces[hasLead ? 2 : 1];
    const DetailSolidRecord& tail = pieces[hasLead ? 3 : 2];
    // Stays 0 at a right end that has no lead and whose bend is not a kBentPiece; l1 is then 0 and
    // l2 the tail alone.
    double reach = 0;
    if (hasLead) {
        reach = ComputeDistance3D(pieces[1].points[2], bend.points[1]);
    } else if (end == BarEnd::Left || bend.kind == kBentPiece) {
        reach = ComputeDistance3D(bend.points[1], bend.points[3]);
    }
    // A lead of 300, a tail of 200 and a reach of 50 give an l1 of 350 and an l2 of 250, passed on
    // in metres. The bend's angle changes sign at the left end.
    return {
        {"r", Metres(GetBendRadius(diameter, BendUse::Anchorage))},
        {"Ang", end == BarEnd::Left ? -bend.angle : bend.angle},
        {"l1", Metres(reach + (hasLead ? GetPieceLength(pieces[1]) : 0))},
        {"l2", Metres(GetPieceLength(tail) + reach)},
    };
}

/// How the anchorage's first piece turns away from the bar, in plan and in elevation.
NamedValues ListKinkParameters(const AnchoragePieces& pieces, BarEnd end, const Segment3D& line) {
    if (pieces.Count() == 2) { // a bend and a tail
        return {{"Vxy", 0}, {"Vz", 0}};
    }
    // The bar runs from left to right, so it is reversed for the left end. Both directions then
    // point away from the bar, and a lead that goes straight on gives 0 for both angles.
    const Segment3D outwards = end == BarEnd::Left ? Segment3D{line.end, line.start} : line;
    const Segment3D lead = GetLine(pieces[1].points);
    const double rise = GetElevation(lead) - GetElevation(outwards);
    return {
        {"Vxy", GetPlanDirection(outwards) - GetPlanDirection(lead)},
        {"Vz", end == BarEnd::Left ? rise : -rise},
    };
}

// No pieces give shape None without rows, one gives Straight, and two or more give Hook. When
// hooks are switched off the shape stays None, but the kink rows are still returned.
AnchorageValues DescribeEnd(const AnchoragePieces& pieces, BarEnd end, const BeamBar& bar, bool withHooks) {
    if (pieces.Count() == 0) {
        return {};
    }
    AnchorageValues values = {.rows = ListKinkParameters(pieces, end, bar.line)};
    if (pieces.Count() == 1) {
        values.shape = AnchorageShape::Straight;
        values.rows.emplace_back("l1", Metres(GetPieceLength(pieces[1])));
    } else if (withHooks) {
        values.shape = AnchorageShape::Hook;
        Append(values.rows, ListHookParameters(pieces, end, bar.diameter));
    }
    return values;
}

void PlaceBar(const BeamBar& bar, NamedValues endParameters, MemberBars& bars) {
    const Segment3D& line = bar.line;
    // The points are converted beforehand, so planLength is already in metres; the direction does
    // not depend on the scale.
    const auto [planLength, direction] = ComputeDistanceAndAngle(Metres(line.start.Plan()), Metres(line.end.Plan()));
    // The levels count from the bar's start, where the object is placed: a bar that rises by 250
    // mm has Llvl 0 and Rlvl 0.25. Length follows the slope, P_Length is its plan view. Reb is not
    // converted to metres.
    NamedValues parameters = {
        {"Length", Metres(Length(line.Vector()))},
        {"Reb", bar.diameter},
        {"MATKind", bar.material},
        {"MAT", gRebarMaterialIndex},
        {"Llvl", 0},
        {"Rlvl", Metres(line.Vector().z)},
        {"P_Length", planLength},
        {"rn", bars.Rn()},
    };
    Append(parameters, std::move(endParameters));
    bars.Place({kPart, BarLayer::BeamMainBars, line.start, direction}, parameters);
}

void PlaceAnchoredBar(const DetailMainBarRecord& record, bool withHooks, MemberBars& bars) {
    const BeamBar bar = {GetLine(record.points), ParseBarSize(record.barSize), TrimField(record.barMaterial)};
    AnchorageValues left = DescribeEnd(record.anchorageSolids1, BarEnd::Left, bar, withHooks);
    AnchorageValues right = DescribeEnd(record.anchorageSolids2, BarEnd::Right, bar, withHooks);
    // Kept apart from the rows of the ends, because these names already tell the side and must not
    // get a prefix. The record's bottom is the left end, its top the right.
    NamedValues flags = {
        {"Left_Flag", left.Flag()},
        {"Right_Flag", right.Flag()},
        {"LeftPlate_Flag", record.bottomPlateFlag},
        {"RightPlate_Flag", record.topPlateFlag},
    };
    NamedValues ends;
    Append(ends, "Left_", std::move(left.rows));
    Append(ends, "Right_", std::move(right.rows));
    Append(ends, std::move(flags));
    Append(ends, ListPlateParameters(bar.diameter));
    PlaceBar(bar, std::move(ends), bars);
}

} // namespace

void PlaceBeamMainBars(const DetailRecord& detail, BeamRebarClass beamClass, MemberBars& bars) {
    // A small beam loses its hooks only when the switch of the foundation and pile bars is 0.
    const bool withHooks = beamClass == BeamRebarClass::Girder || !gConversionSettings.foundationPileRebar.IsZero();
    for (const DetailMainBarRecord& bar : detail.mainBars) {
        TryBar([&] { PlaceAnchoredBar(bar, withHooks, bars); });
    }
}

void PlaceBeamStraightMainBars(const DetailRecord& detail, MemberBars& bars) {
    for (const DetailSubHoopStpRecord& group : detail.subHoopStps) {
        for (std::int32_t number = 1; number <= group.BarCount(); ++number) {
            // The diameter is the y of the bar's info point. This line runs outside TryBar, so it
            // relies on BarCount() staying within all three lists.
            const BeamBar bar = {{group.startPoints[number], group.endPoints[number]}, group.infoPoints[number].y};
            TryBar([&] { PlaceBar(bar, {{"Left_Flag", 0}, {"Right_Flag", 0}}, bars); });
        }
        // With a setCount1 of 8 and 6 usable bars, 2 failures are counted.
        CountFailure(group.setCount1 - group.BarCount()); // those for which a list is too short
    }
}

} // namespace rebar
