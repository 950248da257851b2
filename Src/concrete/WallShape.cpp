/*
 * Turns the eight corners of a wall solid into an axis, a height, a lean and the planes that trim
 * the host wall to the solid. The corners are sorted into two end faces, and the axis is stretched
 * between the outermost points those faces reach in plan. What such a body has too much of at its
 * ends, top or bottom is then described by cut planes in the wall's own frame.
 */
#include "concrete/WallShape.h"

#include "frame/project/MemberSteps.h"
#include "toolkit/Numbers.h"

#include <numbers>

using namespace data;
using namespace host;
using namespace toolkit;

namespace concrete {
namespace {

// In metres, like the corners once GetCorners has converted them, so a tenth of a millimetre.
constexpr double kPlanTolerance = 0.0001;
constexpr double kSlantTolerance = Radians(0.0001);
constexpr double kShortestWall = 0.005;

/// The corners of one end of the wall, in their order around it.
struct EndFace {
    std::array<Point3D, 2> bottom;
    // As the four corners go round the face, top[0] stands over bottom[1] and top[1] over
    // bottom[0]. The choice of corners for the cut planes relies on this.
    std::array<Point3D, 2> top;

    Point3D BottomMiddle() const { return Mean(bottom[0], bottom[1]); }
    Point3D TopMiddle() const { return Mean(top[0], top[1]); }
};

struct Corners {
    EndFace start;
    EndFace end;
};

/// A solid lists one side of the wall and then the other; which comes first depends on the wall's direction.
Corners GetCorners(const Segment3D& memberAxis, const Table<Point3D>& points) {
    const auto face = [&](int a, int b, int c, int d) {
        return EndFace{{Metres(points[a]), Metres(points[b])}, {Metres(points[c]), Metres(points[d])}};
    };
    // Both orders put points 1, 4, 5 and 8 at the start and 2, 3, 6 and 7 at the end; they only
    // swap the two sides.
    return project::RunsAlongY(memberAxis) ? Corners{face(5, 1, 4, 8), face(6, 2, 3, 7)}
                                           : Corners{face(1, 5, 8, 4), face(2, 6, 7, 3)};
}

/// The middles of an end's bottom and top edges, in plan.
struct EndReach {
    Point2D outer;
    std::optional<Point2D> inner; ///< when one reaches further than the other
};

EndReach MeasureEnd(const EndFace& face, const EndFace& opposite) {
    const Point2D from = Mean(opposite.BottomMiddle(), opposite.TopMiddle()).Plan();
    const Point2D bottom = face.BottomMiddle().Plan();
    const Point2D top = face.TopMiddle().Plan();
    // In a wall that leans sideways the two are equally far but well apart, so rounding must not choose between them.
    const double overhang = ComputeDistance2D(from, top) - ComputeDistance2D(from, bottom);
    if (std::abs(overhang) <= kPlanTolerance) {
        return {bottom};
    }
    // With the top edge 4.2 m from the opposite end and the bottom edge 4.0 m, the overhang is
    // 0.2, so the top is outer and the bottom inner.
    return overhang > 0 ? EndReach{top, bottom} : EndReach{bottom, top};
}

std::optional<double> ComputeWallPlaneAngle(const Corners& corners) {
    const Point3D foot = Mean(corners.start.BottomMiddle(), corners.end.BottomMiddle());
    const Point3D up = Mean(corners.start.TopMiddle(), corners.end.TopMiddle()) - foot;
    if (std::abs(up.x) <= kPlanTolerance && std::abs(up.y) <= kPlanTolerance) {
        return std::nullopt;
    }
    const Point3D back = corners.start.BottomMiddle() - foot;
    // The vector back points to the start, so this quarter turn gives the left of someone looking
    // from start to end.
    const Point3D left = {back.y, -back.x, 0};
    const double fromLeft = Geometry::GetVectors3DAngle(up, left);
    // A wall leaning 10 degrees to its left has its up vector 80 degrees from left, which gives
    // 180 - 80 = 100 degrees.
    const double angle = std::numbers::pi - (up.z < 0 ? -fromLeft : fromLeft);
    // A top shifted only along the wall also comes out at a right angle and is no lean; the end
    // cuts deal with it.
    return std::abs(angle - std::numbers::pi / 2) > kSlantTolerance ? std::optional(angle) : std::nullopt;
}

/// The plane through three corners, which cuts between two distances along the wall.
HostCutPlane ComputeWallFacePlane(const WallShape& wall, std::array<Point3D, 3> face, double from, double to) {
    const Point2D origin = wall.axis.start;
    // Turning back by the axis direction lays the wall along +x from the origin. Heights then
    // count from the wall's bottom, which is in millimetres and must be converted first.
    const double turn = -Radians(ComputeDirectionAngle(origin, wall.axis.end));
    for (Point3D& corner : face) {
        const Point2D plan = Geometry::RotCoord({}, corner.Plan() - origin, std::sin(turn), std::cos(turn));
        corner = {plan.x, plan.y, corner.z - Metres(wall.bottom)};
    }
    const Plane plane = ComputePlaneFromPoints(face[0], face[1], face[2]);
    return {.normal = plane.normal, .distance = -plane.offset, .from = from, .to = to, .direction = {1, 0}};
}

bool LieAt(double height, std::initializer_list<Point3D> points) {
    return std::ranges::all_of(points, [&](Point3D p) { return std::abs(p.z - height) <= Metres(kTolerance); });
}

} // namespace

std::optional<WallShape> ComputeWallShape(const Segment3D& memberAxis, const MemberSolidRecord& solid) {
    // This comes before the search for the lowest and highest point, which needs at least one
    // point.
    const Corners corners = GetCorners(memberAxis, solid.points);
    const auto& [start, end] = corners;
    const EndReach startReach = MeasureEnd(start, end);
    const EndReach endReach = MeasureEnd(end, start);
    const auto along = [&](Point2D point) { return ComputeDistance2D(startReach.outer, point); };
    const double length = along(endReach.outer);
    if (length < kShortestWall) {
        return std::nullopt;
    }

    const auto [lowest, highest] = std::ranges::minmax(solid.points, {}, &Point3D::z);
    WallShape wall = {
        .axis = {startReach.outer, endReach.outer},
        .bottom = lowest.z,
        .height = Metres(highest.z - lowest.z),
        .slantAngle = ComputeWallPlaneAngle(corners),
    };
    const auto cut = [&](const std::array<Point3D, 3>& face, double from, double to) {
        // The plane is computed from the axis and bottom of the wall, so both must be set before
        // the first cut.
        wall.cutPlanes.push_back(ComputeWallFacePlane(wall, face, from, to));
    };
    if (startReach.inner) {
        // The corners go round the opposite way to those of the end cut below, so that the two
        // planes face opposite ways. If the top reaches 0.2 m further, this cut runs from 0 to
        // 0.2.
        cut({start.bottom[0], start.top[1], start.top[0]}, 0, along(*startReach.inner));
    }
    // One top corner below the highest point is enough for a cut over the whole length.
    if (!LieAt(Metres(highest.z), {start.top[0], start.top[1], end.top[0], end.top[1]})) {
        cut({start.top[0], start.top[1], end.top[1]}, 0, length);
    }
    if (!LieAt(Metres(lowest.z), {start.bottom[0], start.bottom[1], end.bottom[0], end.bottom[1]})) {
        cut({start.bottom[0], start.bottom[1], end.bottom[0]}, 0, length);
    }
    if (endReach.inner) {
        cut({end.bottom[0], end.top[0], end.top[1]}, along(*endReach.inner), length);
    }
    return wall;
}

} // namespace concrete
