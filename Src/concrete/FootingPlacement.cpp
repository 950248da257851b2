/*
 * Works out the centre, angle and cut-corner offsets with which a footing's library part is
 * placed. GetFootingShape maps the section's shape code to a shape, and ComputeFoundationPlacement
 * hands the corners of the member's first solid to the function for that shape. Those functions
 * rebuild the corners as they would be without the cuts and measure from there to the real ones.
 * The corners are counted from 1, and their order in the solid decides the result.
 */
#include "concrete/FootingPlacement.h"

using namespace data;
using namespace toolkit;

namespace concrete {
namespace {

using Corners = Table<Point3D>;

// These three work in plan.

double Direction(Point3D from, Point3D to) {
    return ComputeDirectionAngle(from.Plan(), to.Plan());
}

double Distance(Point2D from, Point3D to) {
    return ComputeDistance2D(from, to.Plan());
}

/// The point that lies so far from the middle of an edge, towards the edge's first corner.
Point2D FromMiddle(Point3D first, Point3D second, double distance) {
    const Point2D middle = Mean(first, second).Plan();
    return OffsetPoint2D(middle, {middle, first.Plan()}, distance);
}

// Starts at corner 3 and moves by the offset along both edges that meet there. With p[3] at (0,
// 0), p[2] at (3000, 0), p[1] at (0, 3000) and an offset of 500, the centre is (500, 500) and the
// angle 0.
FootingPlacement PlaceTriangle(const Corners& p, double offset) {
    const Point3D centre = OffsetPoint3D(OffsetPoint3D(p[3], {p[3], p[2]}, offset), {p[3], p[1]}, offset);
    return {centre, Direction(p[3], p[2]), {offset}};
}

FootingPlacement PlaceShape31(const Corners& p) {
    // The reach is how far p[2] lies from the centre line, that is, half the full width. With p[1]
    // (300, 0), p[6] (1700, 0), p[2] (0, 500), p[3] (400, 1500) and p[4] (1600, 1500) it is 1000,
    // the rebuilt corners are (0, 0) and (0, 1500), and the offsets are 1000, 400 and 300.
    const double reach = ComputePointLineDistance({Mean(p[3], p[4]).Plan(), Mean(p[1], p[6]).Plan()}, p[2].Plan());
    const Point2D nearCorner = FromMiddle(p[1], p[6], reach);
    const Point2D farCorner = FromMiddle(p[3], p[4], reach);
    return {Mean(p[1], p[3], p[4], p[6]),
            Direction(p[1], p[6]),
            {Distance(farCorner, p[2]), Distance(farCorner, p[3]), Distance(nearCorner, p[1])}};
}

std::optional<FootingPlacement> PlaceShape32(const Corners& p) {
    // The missing corner is where the two edges beside the cut would meet. If p[2] to p[3] runs
    // along y = 2000 up to x = 1400, and p[5] to p[4] along x = 2000 up to y = 1500, it is (2000,
    // 2000) and the offsets are 600 and 500. Parallel edges have no such corner.
    const auto [crossing, corner] = IntersectSegments2D({p[2].Plan(), p[3].Plan()}, {p[5].Plan(), p[4].Plan()});
    if (crossing == Crossing::Parallel) {
        return std::nullopt;
    }
    return FootingPlacement{Mean(p[1], p[2], p[5], Point3D{corner.x, corner.y, Mean(p[3], p[4]).z}),
                            Direction(p[1], p[5]),
                            {Distance(corner, p[3]), Distance(corner, p[4])}};
}

FootingPlacement PlaceShape33(const Corners& p) {
    // The uncut edge from p[3] to p[4] gives the full width. If it is 2000 long, the rebuilt
    // corner lies 1000 from the middle of the cut edge, towards p[1].
    const Point2D corner = FromMiddle(p[1], p[6], Distance(p[3].Plan(), p[4]) / 2);
    return {Mean(p[1], p[3], p[4], p[6]), Direction(p[1], p[6]), {Distance(corner, p[1]), Distance(corner, p[2])}};
}

FootingPlacement PlaceShape41X(const Corners& p) {
    // The reverse of PlaceShape33: the cuts are at the edge from p[3] to p[4], and the full width
    // comes from p[1] to p[6].
    const Point2D corner = FromMiddle(p[3], p[4], Distance(p[1].Plan(), p[6]) / 2);
    return {Mean(p[1], p[3], p[4], p[6]), Direction(p[1], p[6]), {Distance(corner, p[3]), Distance(corner, p[2])}};
}

FootingPlacement PlaceShape41Y(const Corners& p) {
    // Here the cut edge is p[4] to p[5] and the width comes from p[1] to p[2].
    const Point2D corner = FromMiddle(p[4], p[5], Distance(p[1].Plan(), p[2]) / 2);
    return {Mean(p[1], p[2], p[4], p[5]), Direction(p[1], p[6]), {Distance(corner, p[3]), Distance(corner, p[4])}};
}

FootingPlacement PlaceHexagon(const Corners& p, std::string_view direction) {
    const double edge = Direction(p[2], p[3]);
    // For Y the edge's direction is turned back by 90 degrees, so an edge at 90 gives 0. Any other
    // direction text gives 0, though GetFootingShape counts it as HexagonY.
    const double angle = direction == "X" ? edge : direction == "Y" ? edge - 90 : 0;
    // The tips p[1] and p[4] are left out of the mean; the offset is how far p[1] stands out from
    // the line between its neighbours.
    return {Mean(p[2], p[3], p[5], p[6]), angle, {ComputePointLineDistance({p[2].Plan(), p[6].Plan()}, p[1].Plan())}};
}

} // namespace

FootingShape GetFootingShape(const FoundationSectionRecord& section) {
    using enum FootingShape;
    // Only an exact X counts; any other text, even an empty one, takes the Y form of the shapes
    // that have two.
    const bool alongX = section.direction == "X";
    switch (section.shapeCode) {
    case 1:
        return Strip;
    case 11:
        return Triangle;
    case 12:
    case 21:
    case 32:
        return Shape32;
    case 31:
        return Shape31;
    case 33:
        return Shape33;
    case 41:
        return alongX ? Shape41X : Shape41Y;
    case 71:
    case 101:
        return alongX ? HexagonX : HexagonY;
    default:
        return Box;
    }
}

std::optional<FootingPlacement> ComputeFoundationPlacement(const MemberRecord& member,
                                                           const FoundationSectionRecord& section) {
    using enum FootingShape;
    const Corners& p = member.solids[1].points;
    switch (GetFootingShape(section)) {
    case Strip:
        // A strip has just two points, its ends, and no offsets.
        return FootingPlacement{Mean(p[1], p[2]), Direction(p[1], p[2])};
    case Triangle:
        return PlaceTriangle(p, section.triangleOffset);
    case Shape31:
        return PlaceShape31(p);
    case Shape32:
        return PlaceShape32(p);
    case Shape33:
        return PlaceShape33(p);
    case Shape41X:
        return PlaceShape41X(p);
    case Shape41Y:
        return PlaceShape41Y(p);
    case HexagonX:
    case HexagonY:
        return PlaceHexagon(p, section.direction);
    case Box:
        break;
    }
    // An uncut box needs only its first four corners, and its offsets stay empty.
    return FootingPlacement{Mean(p[1], p[2], p[3], p[4]), Direction(p[1], p[2])};
}

} // namespace concrete
