/*
 * Computes distances, angles, intersections, projections, offsets and areas from plain values,
 * with no shared state. Most results come from dot and cross products of difference vectors, so
 * the order of start and end decides signs and directions. Where a formula divides by a length or
 * a determinant, the degenerate case is answered first.
 */
#include "toolkit/Geometry.h"

#include "toolkit/Numbers.h"

#include <cmath>

namespace toolkit {
namespace {

// Serves as a bound on the determinant, which is a product of two lengths, and also on a
// difference of lengths.
constexpr double kCrossingTolerance = 1e-6;

Segment2D LeftToRight(const Segment2D& segment) {
    return segment.start.x <= segment.end.x ? segment : Segment2D{segment.end, segment.start};
}

/// For a point on the segment's line.
bool LiesOn(const Segment2D& segment, Point2D point) {
    // Going by way of the point is longer unless it lies between the ends. On a segment from x = 0
    // to 10, a point at 12 gives 12 + 2 = 14 against 10, so it is outside.
    const double detour = ComputeDistance2D(segment.start, point) + ComputeDistance2D(point, segment.end);
    return std::abs(ComputeDistance2D(segment.start, segment.end) - detour) <= kCrossingTolerance;
}

} // namespace

double ComputeDistance2D(Point2D a, Point2D b) {
    return Length(b - a);
}

double ComputeDistance3D(Point3D a, Point3D b) {
    return Length(b - a);
}

double ComputeDirectionAngle(Point2D from, Point2D to) {
    const Point2D step = to - from;
    // Steps close to an axis snap to it, so a step of (10, -0.00001) gives 0 and not almost 360.
    // The test of x comes first, which is why equal points end at 270.
    if (std::abs(step.x) < kTolerance) {
        return step.y > 0 ? 90 : 270;
    }
    if (std::abs(step.y) < kTolerance) {
        return step.x > 0 ? 0 : 180;
    }
    const double angle = Degrees(std::atan2(step.y, step.x));
    // atan2 answers in (-180, 180]: a step of (1, -1) gives -45 and so 315.
    return angle < 0 ? angle + 360 : angle;
}

DistanceAndAngle ComputeDistanceAndAngle(Point2D from, Point2D to) {
    return {ComputeDistance2D(from, to), ComputeDirectionAngle(from, to)};
}

double ComputeAngleBetween(const Segment2D& first, const Segment2D& second) {
    const Point2D u = first.end - first.start;
    const Point2D v = second.end - second.start;
    if (Cross(u, v) == 0) { // also -0, of which atan2 would make -180
        return Dot(u, v) < 0 ? 180 : 0;
    }
    return Degrees(std::atan2(Cross(u, v), Dot(u, v)));
}

Intersection<Point2D> IntersectSegments2D(const Segment2D& first, const Segment2D& second) {
    const auto [a, b] = LeftToRight(first);
    const auto [c, d] = LeftToRight(second);
    const double determinant = Cross(b - a, d - c);
    // A segment without length makes the determinant 0 and so also counts as parallel.
    if (std::abs(determinant) <= kCrossingTolerance) {
        return {Crossing::Parallel, a};
    }
    // The quotient is the fraction of the way from a to b. For (0, 0)-(10, 0) and (4, -2)-(4, 2)
    // it is 16 / 40 = 0.4, so the lines meet at (4, 0).
    const Point2D point = a + (b - a) * (Cross(c - a, d - c) / determinant);
    return {LiesOn(first, point) && LiesOn(second, point) ? Crossing::Within : Crossing::Outside, point};
}

Intersection<Point3D> IntersectSegmentPlane(const Segment3D& segment, const Plane& plane) {
    const double approach = Dot(segment.Vector(), plane.normal);
    if (approach == 0) {
        return {Crossing::Parallel, segment.start};
    }
    // Solves the plane's equation along the segment. With normal (0, 0, 1), offset -3 and z
    // running from 0 to 10, t is 3 / 10 = 0.3, which is within.
    const double t = -(Dot(plane.normal, segment.start) + plane.offset) / approach;
    return {t >= 0 && t <= 1 ? Crossing::Within : Crossing::Outside, segment.start + segment.Vector() * t};
}

Plane ComputePlaneFromPoints(Point3D p1, Point3D p2, Point3D p3) {
    const Point3D normal = Cross(p2 - p1, p3 - p1);
    // The offset makes p1 satisfy the plane's equation. The normal keeps its length, which
    // ComputePointPlaneDistance divides out.
    return {normal, -Dot(normal, p1)};
}

double ComputePointPlaneDistance(const Plane& plane, Point3D point) {
    const double length = Length(plane.normal);
    return length == 0 ? 0 : (Dot(plane.normal, point) + plane.offset) / length;
}

double ComputePointLineDistance(const Segment2D& line, Point2D point) {
    const Point2D along = line.end - line.start;
    const double length = Length(along);
    return length == 0 ? ComputeDistance2D(line.start, point) : Cross(along, point - line.start) / length;
}

Point2D ProjectPointOnLine(Point2D point, const Segment2D& line) {
    const Point2D along = line.end - line.start;
    const double lengthSquared = Dot(along, along);
    // The fraction is not clamped, so the foot may lie beyond the ends: for (0, 0)-(10, 0) and the
    // point (12, 5) it is 120 / 100 = 1.2, giving (12, 0).
    return lengthSquared == 0 ? line.start : line.start + along * (Dot(point - line.start, along) / lengthSquared);
}

Point2D OffsetPoint2D(Point2D point, const Segment2D& direction, double distance) {
    const Point2D along = direction.end - direction.start;
    const double length = Length(along);
    return point + (length == 0 ? Point2D{0, -1} : along / length) * distance;
}

Point3D OffsetPoint3D(Point3D point, const Segment3D& direction, double distance) {
    const double length = Length(direction.Vector());
    return length == 0 ? point : point + direction.Vector() / length * distance;
}

double ComputePolygonArea(std::span<const Point2D> points) {
    double twiceTheArea = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point to the first, so callers need not repeat it. The unit
        // square from the origin, counter-clockwise, sums to 0 + 1 + 1 + 0 = 2, an area of 1.
        twiceTheArea += Cross(points[i], points[(i + 1) % points.size()]);
    }
    return twiceTheArea / 2;
}

} // namespace toolkit
