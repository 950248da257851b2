#include "concrete/SlabShape.h"

#include "toolkit/Numbers.h"

using namespace data;
using namespace toolkit;

namespace concrete {
namespace {

/// The last solids of a slab member are no part of the slab itself.
constexpr std::int32_t kUnusedSolids = 2;
constexpr std::size_t kMinOutlineCorners = 5;

/// Corners that are closer to each other, or to a line, count as lying on it.
constexpr double kCornerTolerance = 1;

// The first half of a solid's points is its underside, the rest its top.

SlabPiece ToPiece(const Table<Point3D>& points) {
    const std::int32_t half = points.Count() / 2;
    return {{points.begin(), points.begin() + half}, points[half + 1]};
}

bool HasLevelTop(const Table<Point3D>& points) {
    const auto top = points.begin() + points.Count() / 2;
    return std::all_of(top, points.end(), [&](Point3D point) { return std::abs(point.z - top->z) <= kTolerance; });
}

bool IsUsable(const std::vector<Point3D>& outline) {
    for (auto corner = outline.begin(); corner != outline.end(); ++corner) {
        const auto coincides = [&](Point3D other) {
            return std::abs(other.x - corner->x) < kCornerTolerance && std::abs(other.y - corner->y) < kCornerTolerance;
        };
        if (std::any_of(outline.begin(), corner, coincides)) {
            return false;
        }
    }
    return outline.size() >= kMinOutlineCorners;
}

struct Snap {
    Point3D corner;
    Point3D onTop; ///< of the solid that the corner belongs to
};

/// The first of the solids' corners that are nearest in plan; the point itself when there are none.
Snap SnapToSolids(Point3D point, const std::vector<SlabPiece>& solids) {
    Snap nearest = {point, point};
    double least = std::numeric_limits<double>::max();
    for (const SlabPiece& solid : solids) {
        for (const Point3D& corner : solid.outline) {
            if (const double distance = ComputeDistance2D(point.Plan(), corner.Plan()); distance < least) {
                least = distance;
                nearest = {corner, solid.onTop};
            }
        }
    }
    return nearest;
}

/// Of unit length, from the first three corners that span a plane.
std::optional<Point3D> FindNormal(const std::vector<Point3D>& outline) {
    const auto second = std::ranges::find_if(outline, [&](Point3D corner) {
        return ComputeDistance2D(outline.front().Plan(), corner.Plan()) >= kCornerTolerance;
    });
    const auto third = std::find_if(second, outline.end(), [&](Point3D corner) {
        return std::abs(ComputePointLineDistance({outline.front().Plan(), second->Plan()}, corner.Plan())) >=
               kCornerTolerance;
    });
    if (third == outline.end()) {
        return std::nullopt;
    }
    const Point3D normal = ComputePlaneFromPoints(outline.front(), *second, *third).normal;
    return normal / Length(normal);
}

} // namespace

SlabShape ComputeSlabShape(const MemberRecord& member, const Table<PlacementVertexRecord>& vertices) {
    SlabShape perSolid;
    for (std::int32_t solid = 1; solid + kUnusedSolids <= member.solidCount; ++solid) {
        const Table<Point3D>& points = member.solids[solid].points;
        perSolid.pieces.push_back(ToPiece(points));
        perSolid.level = perSolid.level && HasLevelTop(points);
    }

    SlabPiece whole;
    for (const PlacementVertexRecord& vertex : vertices) {
        whole.outline.push_back(vertex.node.position + vertex.offset);
    }
    if (!IsUsable(whole.outline)) {
        return perSolid;
    }
    const std::vector<SlabPiece>& solids = perSolid.pieces;
    whole.onTop =
        perSolid.level && !solids.empty() ? solids.back().onTop : SnapToSolids(whole.outline.front(), solids).onTop;
    for (Point3D& corner : whole.outline) {
        corner = SnapToSolids(corner, solids).corner;
    }
    return {perSolid.level, {whole}};
}

std::optional<RoofPlane> ComputeRoofPlane(const SlabPiece& piece) {
    const auto normal = FindNormal(piece.outline);
    if (!normal) {
        return std::nullopt;
    }
    // A level piece of a member that slopes elsewhere may turn about any line.
    const Point2D acrossSlope = Millimetres(Point2D{-normal->y, normal->x});
    const Point2D along = Length(acrossSlope) < kTolerance ? Millimetres(Point2D{1, 0}) : acrossSlope;
    const Point2D first = piece.outline.front().Plan();
    return RoofPlane{
        .pivot = {first, first + along},
        .topAtPivot = piece.onTop.z - Dot(normal->Plan(), first - piece.onTop.Plan()) / normal->z,
        .slope = Geometry::GetVectors3DAngle(*normal, {0, 0, normal->z}),
        .risesToLeft = normal->z > 0,
    };
}

} // namespace concrete
