// Plane and space geometry in any one unit of length. Angles are degrees.
#pragma once

#include "platform/host/Geometry.h"

#include <span>

namespace toolkit {

using Point2D = Geometry::Point2;
using Point3D = Geometry::Point3;

/// A segment, the line through it, or the direction from its start to its end.
struct Segment2D {
    Point2D start;
    Point2D end;
};

struct Segment3D {
    Point3D start;
    Point3D end;

    Segment2D Plan() const { return {start.Plan(), end.Plan()}; }
    Point3D Vector() const { return end - start; }
};

/// normal · p + offset = 0. The normal need not be a unit vector.
struct Plane {
    Point3D normal;
    double offset = 0;
};

enum class Crossing {
    Parallel = -1,
    Within = 0,  ///< on the segment, or on both segments
    Outside = 1, ///< only the lines meet
};

template <typename Point>
struct Intersection {
    Crossing crossing = Crossing::Parallel;
    Point point;
};

struct DistanceAndAngle {
    double distance = 0;
    double angle = 0;
};

/// The mean of some points: `Mean(a, b)` is their midpoint.
template <typename... Points>
constexpr auto Mean(Points... points) {
    return (... + points) / static_cast<double>(sizeof...(points));
}

double ComputeDistance2D(Point2D a, Point2D b);
double ComputeDistance3D(Point3D a, Point3D b);

/// Counter-clockwise from +X, in [0, 360). Coordinates closer than 0.0001 count as equal; equal points give 270.
double ComputeDirectionAngle(Point2D from, Point2D to);
DistanceAndAngle ComputeDistanceAndAngle(Point2D from, Point2D to);

/// The counter-clockwise turn from the first direction to the second, in (-180, 180]; 0 when either has no length.
double ComputeAngleBetween(const Segment2D& first, const Segment2D& second);

/// For parallel lines the point is the left end of the first segment.
Intersection<Point2D> IntersectSegments2D(const Segment2D& first, const Segment2D& second);

/// For a parallel or degenerate pair the point is the segment's start.
Intersection<Point3D> IntersectSegmentPlane(const Segment3D& segment, const Plane& plane);

/// The normal is zero when the points lie on one line.
Plane ComputePlaneFromPoints(Point3D p1, Point3D p2, Point3D p3);

/// Positive on the side of the normal; 0 when the normal is zero.
double ComputePointPlaneDistance(const Plane& plane, Point3D point);

/// Positive left of the line; the plain distance when the line is a single point.
double ComputePointLineDistance(const Segment2D& line, Point2D point);

/// The foot of the perpendicular; the line's one point when it has no length.
Point2D ProjectPointOnLine(Point2D point, const Segment2D& line);

/// The point moved along the direction; a direction without length counts as -Y.
Point2D OffsetPoint2D(Point2D point, const Segment2D& direction, double distance);

/// The point moved along the direction; it stays when the direction has no length.
Point3D OffsetPoint3D(Point3D point, const Segment3D& direction, double distance);

/// Positive when the points run counter-clockwise.
double ComputePolygonArea(std::span<const Point2D> points);

} // namespace toolkit
