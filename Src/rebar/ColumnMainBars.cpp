/*
 * Places one object for each main bar of a column, with the anchorages at its top and bottom
 * written as parameters under `Top_` and `Btm_`. For each bar, `PlaceMainBar` first finds the base
 * point, since length, tilt and the top anchorage's angles are measured along the axis from there
 * to the bar's upper point. The shape of an anchorage follows from the number and kind of its
 * pieces, which are numbered from 1. At the bottom the pieces are counted back from the last, and
 * `FindBasePoint` and `DescribeBottom` must agree on which of them is the lead.
 */
#include "rebar/ColumnMainBars.h"

#include "rebar/Anchorages.h"
#include "rebar/BarAngles.h"
#include "rebar/BarSizes.h"
#include "toolkit/Numbers.h"
#include "toolkit/Text.h"

#include <algorithm>
#include <numbers>

using namespace data;
using namespace toolkit;

namespace rebar {
namespace {

constexpr std::string_view kPart = "ZRK標準 柱主筋_2.gsm";

constexpr std::array kCornerCodes = {300, 600, 900, 1200};

/// In metres, so that a step of less than 0.1 mm has no direction of its own.
double GetPlanDirection(Point3D from, Point3D to) {
    return ComputeDirectionAngle(Metres(from.Plan()), Metres(to.Plan()));
}

/// The part measures a hook's legs to the point where they would meet, which lies so far beyond the bend's ends. The
/// legs of a half turn never meet.
double GetTangentAllowance(double angle, double radius) {
    const bool halfTurn = std::abs(std::abs(angle) - 180) < kTolerance;
    // With a radius of 50, a right angle gives tan 45° * 50 = 50, and a bend of 135° about 121.
    // Near 180° the tangent grows without limit, hence the separate case.
    return halfTurn ? 0 : std::abs(std::tan(Radians(angle / 2)) * radius);
}

/// Where the object stands: the bar's lower end, or the point from which its bottom anchorage hangs.
Point3D FindBasePoint(const DetailMainBarRecord& bar) {
    const AnchoragePieces& pieces = bar.anchorageSolids2;
    switch (pieces.Count()) {
    case 0:
        return bar.points[1];
    case 1: {
        const Segment3D line = GetLine(pieces[1].points);
        // The anchorage hangs from its higher end, whichever way its line was recorded.
        return line.start.z > line.end.z ? line.start : line.end;
    }
    case 2:
        return pieces[2].points[1];
    default:
        // Of three pieces this is the first, of four the second: the same piece that
        // `DescribeBottom` takes as its lead.
        return pieces[pieces.Count() - 2].points[1];
    }
}

/// The data puts a corner bar where a sharp-cornered hoop would hold it; a bend wider than the bar pushes it aside.
Point2D ComputeCornerShift(const DetailRecord& detail, const DetailMainBarRecord& bar, double diameter) {
    // Bars with any other code, and columns without hoops, stay where the data puts them.
    if (std::ranges::count(kCornerCodes, bar.cornerCode) == 0 || detail.hoopStps.Count() == 0) {
        return {};
    }
    const double hoop = ParseBarSize(detail.hoopStps[1].barSpec);
    // This is the bend's inner radius less the bar's own. Along the diagonal the bar moves by that
    // difference times √2 - 1: a bend 60 across and a bar 28 thick leave 16, and so a shift of
    // about 6.6. A bar as wide as the bend, or wider, does not move.
    const double play = (GetBendFactor(hoop, BendUse::Tie) * hoop - GetDeformedBarOuterDiameter(diameter)) / 2;
    return play > 0 ? OffsetPoint2D({}, {{}, bar.cornerDir}, play * (std::numbers::sqrt2 - 1)) : Point2D{};
}

AnchorageValues DescribeTop(const AnchoragePieces& pieces, Point3D barDirection, double radius) {
    if (pieces.Count() == 0) {
        return {};
    }
    const Segment3D lead = GetLine(pieces[1].points);
    const double leadLength = Length(lead.Vector());
    // Measured against the axis from the base point, so a lead that simply continues the bar has
    // an angle of 0.
    const double leadAngle = GetVectorAngleDeg(lead.Vector(), barDirection);
    if (pieces.Count() == 1) {
        const NamedValues rows = {
            {"Vz", leadAngle},
            {"l1", Metres(leadLength)},
            {"Vxy", GetPlanDirection(lead.start, lead.end)},
        };
        return {AnchorageShape::Straight, rows};
    }

    const bool hasTail = pieces.Count() >= 3;
    // Two straight pieces in a row have no bend between them whose angle could be read. The middle
    // piece then gives `l2`, the third gives the direction and `Length`, and the angle is fixed at
    // 180.
    if (hasTail && pieces[1].kind == kStraightPiece && pieces[2].kind == kStraightPiece) {
        const Segment3D tail = GetLine(pieces[3].points);
        const NamedValues rows = {
            {"Vxy", GetPlanDirection(tail.start, tail.end)},
            {"Vz", GetVectorAngleDeg(tail.Vector(), barDirection)},
            {"l1", Metres(leadLength)},
            {"Length", Metres(Length(tail.Vector()))},
            {"l2", Metres(GetPieceLength(pieces[2]))},
            {"Ang", 180},
        };
        return {AnchorageShape::Special, rows};
    }

    // The sign is turned for the part, and a negative bend stays negative in `Ang`; the allowance
    // is the same for either sign.
    const double bend = -pieces[2].angle;
    const double allowance = GetTangentAllowance(bend, radius);
    // The plan direction leads from the end of the lead to the tail or, without one, to the bend
    // itself. A lead of 300 with a right-angled bend of radius 50 is written as an `l1` of 0.35.
    NamedValues rows = {
        {"Vz", leadAngle},
        {"Vxy", GetPlanDirection(lead.end, pieces[hasTail ? 3 : 2].points[1])},
        {"r", Metres(radius)},
        {"Ang", bend},
        {"l1", Metres(leadLength + allowance)},
    };
    if (hasTail) {
        rows.emplace_back("l2", Metres(allowance + GetPieceLength(pieces[3])));
    }
    return {hasTail ? AnchorageShape::Hook : AnchorageShape::BendWithoutTail, std::move(rows)};
}

AnchorageValues DescribeBottom(const AnchoragePieces& pieces, double radius) {
    const std::int32_t count = pieces.Count();
    if (count == 0) {
        return {};
    }
    // Two pieces have no lead of their own: `l1` is 0 and the second piece alone gives the length.
    if (count == 2) {
        return {AnchorageShape::Special, {{"Vz", 0}, {"l2", Metres(GetPieceLength(pieces[2]))}, {"l1", 0}}};
    }
    // The lower limit of 1 serves the single piece, for which count - 2 would be -1.
    const Segment3D lead = GetLine(pieces[std::max(count - 2, 1)].points);
    const double leadLength = Length(lead.Vector());
    if (count == 1) {
        return {AnchorageShape::Straight,
                {{"Vz", 0}, {"l1", Metres(leadLength)}, {"Vxy", GetPlanDirection(lead.start, lead.end)}}};
    }

    // From the end, the last piece is the tail and the one before it the bend. Unlike at the top,
    // the sign of the angle is dropped.
    const double bend = std::abs(pieces[count - 1].angle);
    const double allowance = GetTangentAllowance(bend, radius);
    // `Vz` is the lead's angle from the vertical, not from the bar, so this function needs no bar
    // direction.
    const NamedValues rows = {
        {"Vz", GetVectorAngleDeg({0, 0, -1}, lead.start - lead.end)},
        {"Vxy", GetPlanDirection(lead.end, pieces[count].points[1])},
        {"r", Metres(radius)},
        {"Ang", bend},
        {"l1", Metres(allowance + leadLength)},
        {"l2", Metres(GetPieceLength(pieces[count]) + allowance)},
    };
    return {AnchorageShape::Hook, rows};
}

void AppendEnd(NamedValues& parameters, std::string_view prefix, AnchorageValues end) {
    // Added before the prefix is applied, so that it becomes `Top_Flag` or `Btm_Flag`.
    end.rows.emplace_back("Flag", end.Flag());
    Append(parameters, prefix, std::move(end.rows));
}

void PlaceMainBar(const DetailRecord& detail, const DetailMainBarRecord& bar, MemberBars& bars) {
    const Segment3D axis = {FindBasePoint(bar), bar.points[2]};
    const Tilt tilt = ComputeBarTiltAngles(axis);
    const double diameter = ParseBarSize(bar.barSize);
    const double radius = GetBendRadius(diameter, BendUse::Anchorage);

    NamedValues parameters = {
        {"Length", Metres(Length(axis.Vector()))},
        {"Reb", diameter},
        {"MATKind", TrimField(bar.barMaterial)},
        {"MAT", gRebarMaterialIndex},
        {"sAngleX", tilt.aboutX},
        {"sAngleY", tilt.aboutY},
        {"rn", bars.Rn()},
    };
    AppendEnd(parameters, "Top_", DescribeTop(bar.anchorageSolids1, axis.Vector(), radius));
    AppendEnd(parameters, "Btm_", DescribeBottom(bar.anchorageSolids2, radius));
    Append(parameters, {{"TopPlate_Flag", bar.topPlateFlag}, {"BtmPlate_Flag", bar.bottomPlateFlag}});
    Append(parameters, ListPlateParameters(diameter));

    // The shift is added to the position only, after length and tilt have been worked out, so it
    // moves the bar sideways without changing its shape.
    const Point2D shift = ComputeCornerShift(detail, bar, diameter);
    bars.Place({kPart, BarLayer::ColumnMainBars, axis.start + Point3D{shift.x, shift.y, 0}}, parameters);
}

} // namespace

void PlaceColumnMainBars(const DetailRecord& detail, MemberBars& bars) {
    for (const DetailMainBarRecord& bar : detail.mainBars) {
        TryBar([&] { PlaceMainBar(detail, bar, bars); });
    }
}

} // namespace rebar
