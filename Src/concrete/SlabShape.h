// The pieces of which a slab member is built. Millimetres and radians.
#pragma once

#include "data/Members.h"
#include "data/Placement.h"

namespace concrete {

struct SlabPiece {
    std::vector<toolkit::Point3D> outline; ///< of the underside
    toolkit::Point3D onTop;                ///< a point of the top face
};

struct SlabShape {
    bool level = true;
    std::vector<SlabPiece> pieces;
};

/// One piece with the placement's outline, drawn onto the member's solids, where that has five or more distinct
/// corners; otherwise a piece per solid. Throws `data::IndexError` for a solid that is missing or has no points.
SlabShape ComputeSlabShape(const data::MemberRecord& member, const data::Table<data::PlacementVertexRecord>& vertices);

struct RoofPlane {
    toolkit::Segment2D pivot; ///< level, through the outline's first corner
    double topAtPivot = 0;
    double slope = 0;
    bool risesToLeft = false;
};

/// Nothing when the outline lies on one line in plan.
std::optional<RoofPlane> ComputeRoofPlane(const SlabPiece& piece);

} // namespace concrete
