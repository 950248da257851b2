/*
 * Derives the ends of a steel girder from its solids and placement: joint lengths, haunch lengths,
 * the axis and the steel of each end. FindEndPieces picks the end pieces for both kinds of length.
 * The two functions that take a section change it in place and depend on order:
 * ResolveSteelGirderEndSections must run before ComputeSteelHaunchLengths, or a measured length
 * would move to the other end together with its zone.
 */
#include "steel/GirderEnds.h"

#include "steel/SteelSteps.h"
#include "toolkit/Numbers.h"

using namespace data;
using namespace toolkit;

namespace steel {
namespace {

/// Each along the middle of its top, in the member's direction.
struct EndPieces {
    std::optional<Segment3D> start;
    std::optional<Segment3D> end;
};

// Solids are numbered from 1, so the top flanges are 2 and 5, and also 8 when there are nine. With
// any other count both pieces stay empty, and the callers then get joint lengths of 0 and leave
// the haunches alone.
EndPieces FindEndPieces(const MemberRecord& member) {
    constexpr std::int32_t kPlatesPerPiece = 3;
    constexpr std::int32_t kFirstTopFlange = 2;
    constexpr int kStartPiece = 1;
    constexpr int kEndPiece = 3;

    EndPieces pieces;
    const std::int32_t count = member.solids.Count();
    if (count != 2 * kPlatesPerPiece && count != 3 * kPlatesPerPiece) {
        return pieces;
    }
    for (std::int32_t number = kFirstTopFlange; number <= count; number += kPlatesPerPiece) {
        const MemberSolidRecord& flange = member.solids[number];
        const auto start = FindEdgeMiddle(flange, PlateFace::Start);
        const auto end = FindEdgeMiddle(flange, PlateFace::End);
        // The last digit of the code tells the pieces apart: 101 gives 1, the start, and 203 gives
        // 3, the end. The absolute value lets a negative code count in the same way. Other digits
        // are passed over.
        const int lastDigit = std::abs(Truncate(flange.solidCode) % 10);
        if (start && end && (lastDigit == kStartPiece || lastDigit == kEndPiece)) {
            (lastDigit == kStartPiece ? pieces.start : pieces.end) = Segment3D{*start, *end};
        }
    }
    return pieces;
}

// Lets the far end be measured by the same rule as the near one, which expects both segments to
// begin at the end concerned.
Segment2D Reversed(const Segment2D& segment) {
    return {segment.end, segment.start};
}

/// The span and the piece both start at the end in question. The joint's own distance counts from the node.
double ComputeJointLength(const GirderJoint& joint, const Segment2D& span, const Segment2D& piece) {
    constexpr double kRoundingStep = 5;
    if (joint.flag != 1 || joint.distance <= 0) {
        return 0;
    }
    // Projected onto the span, a piece that lies beside it is still measured along it.
    const Point2D outerFace = ProjectPointOnLine(piece.start, span);
    const Point2D innerFace = ProjectPointOnLine(piece.end, span);
    const double toOuterFace = ComputeDistance2D(span.start, outerFace);
    // If the outer face lies between node and inner face, the two stretches add up to the whole
    // and the detour is 0. With the outer face 100 behind the node and the inner one 500 ahead, it
    // is 100 + 600 - 500 = 200.
    const double detour =
        toOuterFace + ComputeDistance2D(outerFace, innerFace) - ComputeDistance2D(span.start, innerFace);
    const bool beginsInsideSpan = detour <= kTolerance;
    const double offset = beginsInsideSpan ? -toOuterFace : toOuterFace;
    // Only the offset is rounded, not the joint's distance. A face 152 inside the span gives -152,
    // rounded to -150, and a distance of 800 becomes 650. A face 152 outside gives 950.
    const double length = std::round(offset / kRoundingStep) * kRoundingStep + joint.distance;
    return std::isfinite(length) ? length : 0;
}

/// Adds the plan centre of the solid's points from `first` to `last`, as far as it has them.
void AddCentre(std::vector<Point2D>& centres, const MemberSolidRecord& solid, std::int32_t first, std::int32_t last) {
    // A solid with too few points gives the mean of those it has from the first on, and none at
    // all if it ends before that.
    last = std::min(last, solid.points.Count());
    if (last < first) {
        return;
    }
    Point2D sum;
    for (std::int32_t point = first; point <= last; ++point) {
        sum = sum + solid.points[point].Plan();
    }
    centres.push_back(sum / (last - first + 1));
}

/// Of centres that are equally near, the first.
Point3D MoveToNearest(Point3D point, const std::vector<Point2D>& centres) {
    const auto distance = [&](Point2D centre) { return ComputeDistance2D(point.Plan(), centre); };
    const auto nearest = std::ranges::min_element(centres, {}, distance);
    // The height stays as it was, and without centres the whole point does.
    return nearest != centres.end() ? Point3D{nearest->x, nearest->y, point.z} : point;
}

void MeasureHaunch(SteelZone& zone, const std::optional<Segment3D>& piece) {
    constexpr std::string_view kHaunchShapes[] = {"H", "BH", "SH", "HY", "C"};
    // A length given by the row takes precedence. Otherwise the top flange's middle line is
    // measured in space, so a slope counts.
    if (zone.haunchLength <= 0 && piece && std::ranges::count(kHaunchShapes, zone.shape) != 0) {
        const double length = Length(piece->Vector());
        zone.haunchLength = std::isfinite(length) ? length : 0;
    }
}

} // namespace

JointLengths ComputeSteelGirderJointLengths(const MemberRecord& member, const GirderPlacementRecord& placement) {
    const auto [start, end] = FindEndPieces(member);
    const Segment2D span = {placement.start.position.Plan(), placement.end.position.Plan()};
    return {
        .start = start ? ComputeJointLength(placement.startJoint, span, start->Plan()) : 0,
        .end = end ? ComputeJointLength(placement.endJoint, Reversed(span), Reversed(end->Plan())) : 0,
    };
}

Segment3D FindNearestMemberSolids(const MemberRecord& member) {
    std::vector<Point2D> centres;
    for (const MemberSolidRecord& solid : member.solids) {
        AddCentre(centres, solid, 1, kCornersPerFace);
    }
    // The start has to be found before the loop below adds the second faces, since it may only go
    // to a first face.
    const Point3D start = MoveToNearest(member.axis.start, centres);
    // Only the end may go to a second face as well.
    for (const MemberSolidRecord& solid : member.solids) {
        AddCentre(centres, solid, kCornersPerFace + 1, solid.points.Count());
    }
    return {start, MoveToNearest(member.axis.end, centres)};
}

void ResolveSteelGirderEndSections(BeamSectionRecord& section, const GirderPlacementRecord& placement) {
    const auto isKnown = [](const std::string& code) { return code == "O" || code == "I"; };
    if (section.steelType != "O" || !isKnown(placement.startCode) || !isKnown(placement.endCode)) {
        return;
    }
    // Copies, because the start is overwritten before the end is chosen. With codes "I" and "O"
    // the two zones change places; with "O" twice both ends get the outer steel.
    const SteelZone outer = section.steel.start;
    const SteelZone inner = section.steel.end;
    section.steel.start = placement.startCode == "O" ? outer : inner;
    section.steel.end = placement.endCode == "O" ? outer : inner;
}

void ComputeSteelHaunchLengths(BeamSectionRecord& section, const MemberRecord& member) {
    const EndPieces pieces = FindEndPieces(member);
    MeasureHaunch(section.steel.start, pieces.start);
    MeasureHaunch(section.steel.end, pieces.end);
}

} // namespace steel
