/*
 * Checks plane and space geometry against hand-worked results, then the numeric truncation and
 * rounding helpers. Angles are in degrees, and distances, offsets and areas carry a sign.
 * Degenerate input has fixed answers too, so callers get a defined value instead of NaN.
 */
#include "toolkit/Geometry.h"
#include "support/Matchers.h"
#include "toolkit/Numbers.h"

using support::IsAt;
using support::IsAtPlan;

namespace toolkit {
namespace {

TEST(Geometry, DirectionAngles) {
    // Offsets within a small tolerance of an axis snap to it: 0.00005 below the x axis gives 0,
    // not almost 360. A zero offset counts as pointing down, 270.
    const std::pair<Point2D, double> cases[] = {
        {{5, 0}, 0},         {{5, -0.00005}, 0}, {{std::sqrt(3.0), 1}, 30},
        {{0.00005, 10}, 90}, {{-5, 5}, 135},     {{-5, 0}, 180},
        {{-5, -5}, 225},     {{0, 0}, 270},      {{5, -5}, 315},
    };
    for (const auto& [to, angle] : cases) {
        EXPECT_NEAR(ComputeDirectionAngle({1, 2}, Point2D{1, 2} + to), angle, 1e-9) << to.x << ", " << to.y;
    }
    // The turn from first to second is wrapped into half a circle either way: 270 - 0 becomes -90,
    // and a reversal gives 180, not -180.
    EXPECT_NEAR(ComputeAngleBetween({{}, {1, 0}}, {{5, 5}, {5, 2}}), -90, 1e-9);
    EXPECT_EQ(ComputeAngleBetween({{}, {-1, 0}}, {{}, {1, 0}}), 180);
}

TEST(Geometry, LinesCrossWithinOutsideOrNotAtAll) {
    const auto expect = [](const Segment2D& other, Crossing crossing, Point2D point) {
        const auto found = IntersectSegments2D({{2, 2}, {0, 0}}, other);
        EXPECT_EQ(found.crossing, crossing);
        EXPECT_THAT(found.point, IsAtPlan(point));
    };
    expect({{0, 2}, {2, 0}}, Crossing::Within, {1, 1});
    // The point (1.5, 1.5) lies on the first segment but before the start of the second, so one
    // miss is enough for Outside.
    expect({{3, 0}, {4, -1}}, Crossing::Outside, {1.5, 1.5});
    expect({{0, 1}, {1, 2}}, Crossing::Parallel, {0, 0});
}

TEST(Geometry, Planes) {
    // This point order makes the normal face +z, so z = -1 lies 3 below the plane, at -3.
    const Plane plane = ComputePlaneFromPoints({0, 0, 2}, {3, 0, 2}, {0, 3, 2});
    EXPECT_EQ(ComputePointPlaneDistance(plane, {7, 7, -1}), -3);
    EXPECT_EQ(IntersectSegmentPlane({{0, 0, 0}, {4, 0, 4}}, plane).crossing, Crossing::Within);
    EXPECT_EQ(IntersectSegmentPlane({{0, 0, 0}, {1, 0, 1}}, plane).crossing, Crossing::Outside);
    EXPECT_THAT(IntersectSegmentPlane({{0, 0, 0}, {1, 0, 1}}, plane).point, IsAt({2, 0, 2}));
    EXPECT_EQ(IntersectSegmentPlane({{0, 0, 5}, {1, 0, 5}}, plane).crossing, Crossing::Parallel);
}

TEST(Geometry, ProjectionsOffsetsAndAreas) {
    const Segment2D line = {{1, 1}, {4, 5}};
    // The direction (3, 4) has length 5, and (-1, 7) · (3, 4) / 25 = 1 lands exactly on the end
    // point.
    EXPECT_THAT(ProjectPointOnLine({0, 8}, line), IsAtPlan({4, 5}));
    EXPECT_DOUBLE_EQ(ComputePointLineDistance(line, {0, 8}), 5);
    EXPECT_THAT(OffsetPoint2D({}, line, -10), IsAtPlan({-6, -8}));
    EXPECT_THAT(OffsetPoint3D({1, 1, 1}, {{}, {2, 3, 6}}, 14), IsAt({5, 7, 13}));
    // Clockwise corners give a negative area.
    EXPECT_EQ(ComputePolygonArea(std::vector<Point2D>{{0, 0}, {0, 3}, {4, 0}}), -6);
}

TEST(Geometry, CoincidentPointsGiveNoNaN) {
    const Segment2D dot = {{1, 1}, {1, 1}};
    EXPECT_EQ(ProjectPointOnLine({4, 5}, dot), (Point2D{1, 1}));
    EXPECT_EQ(ComputePointLineDistance(dot, {4, 5}), 5);
    // No angle is measured here; using the 270 of a zero direction would give 90.
    EXPECT_EQ(ComputeAngleBetween(dot, {{}, {1, 0}}), 0);
    EXPECT_EQ(OffsetPoint2D({}, dot, 2), (Point2D{0, -2}));
    EXPECT_EQ(OffsetPoint3D({1, 2, 3}, {}, 2), (Point3D{1, 2, 3}));
    EXPECT_EQ(ComputePointPlaneDistance(ComputePlaneFromPoints({}, {1, 1, 1}, {2, 2, 2}), {5, 0, 0}), 0);
    EXPECT_EQ(Geometry::GetVectors3DAngle({}, {-1, -1, -1}), 0);
}

TEST(Numbers, TruncationSaturatesAndRoundingGoesAwayFromZero) {
    EXPECT_EQ(Truncate(-2.7), -2);
    EXPECT_EQ(Truncate(1e300), 2147483647);
    EXPECT_EQ(Truncate<std::int16_t>(-40000), -32768);
    EXPECT_EQ(Truncate(std::nan("")), 0);
    // 1.25 is exact in binary, so this is a true tie.
    EXPECT_EQ(RoundToDigits(1.25, 1), 1.3);
    EXPECT_EQ(RoundToDigits(-2.5, 0), -3);
}

} // namespace
} // namespace toolkit
